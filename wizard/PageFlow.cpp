// The wizard's pages as a state machine: ShowPage and the four buttons.
//
//   install:   1 choice, 2 introduction, 4 licence, 5 options,
//              6 progress, 8 finished (9 when the targets are missing or
//              the program file could not be put in place)
//   uninstall: 1 choice, 3 confirmation, 7 progress, 10 finished
#include "MainFrame.h"

#include "FolderDialog.h"
#include "InstallPaths.h"
#include "Texts.h"
#include "WinShell.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{

enum Visibility
{
    Keep,
    Show,
    Hide
};

// How a page looks: the Next label (nullptr keeps the current one), whether
// Previous and Cancel change, and the panel shown.
struct PageView
{
    const TextTable* nextLabel;
    Visibility previous;
    Visibility cancel;
    wxPanel* MainFrame::*panel;
};

// Indexed by page number. Page 11 is never entered; it looks like page 9.
const PageView PageViews[] =
{
    /*  0 */ { nullptr, Keep, Keep, nullptr },
    /*  1 */ { nullptr, Hide, Keep, &MainFrame::m_choicePanel },
    /*  2 */ { nullptr, Show, Keep, &MainFrame::m_introPanel },
    /*  3 */ { nullptr, Show, Keep, &MainFrame::m_confirmPanel },
    /*  4 */ { &NextLabel, Show, Keep, &MainFrame::m_licencePanel },
    /*  5 */ { &InstallLabel, Keep, Keep, &MainFrame::m_optionsPanel },
    /*  6 */ { &NextLabel, Hide, Hide, &MainFrame::m_installProgressPanel },
    /*  7 */ { &NextLabel, Hide, Hide, &MainFrame::m_uninstallProgressPanel },
    /*  8 */ { &FinishLabel, Keep, Keep, &MainFrame::m_installDonePanel },
    /*  9 */ { &FinishLabel, Hide, Hide, &MainFrame::m_installFailedPanel },
    /* 10 */ { &FinishLabel, Keep, Keep, &MainFrame::m_uninstallDonePanel },
    /* 11 */ { &FinishLabel, Hide, Hide, &MainFrame::m_installFailedPanel },
};

const int FirstPage = 1;
const int LastPage = 11;

bool IsPage(int page)
{
    return page >= FirstPage && page <= LastPage;
}

void ApplyVisibility(wxSizer* sizer, wxWindow* button, Visibility visibility)
{
    if ( visibility != Keep )
        sizer->Show(button, visibility == Show, true);
}

} // namespace

void MainFrame::ShowPage(int page)
{
    if ( !IsPage(page) )
        return;

    const PageView& view = PageViews[page];

    if ( page == 4 )
        m_acceptCheck->SetValue(false);

    if ( view.nextLabel )
        m_nextButton->SetLabel(wxString((*view.nextLabel)[m_language]));

    ApplyVisibility(m_buttonSizer, m_prevButton, view.previous);
    ApplyVisibility(m_buttonSizer, m_cancelButton, view.cancel);
    m_buttonSizer->Layout();

    // The window keeps the size it was fitted to: only the page area and
    // the button bar are laid out again.
    wxPanel* const pages[] =
    {
        m_introPanel, m_licencePanel, m_optionsPanel, m_installDonePanel,
        m_installProgressPanel, m_installFailedPanel, m_choicePanel,
        m_uninstallProgressPanel, m_confirmPanel, m_uninstallDonePanel
    };
    for ( wxPanel* panel : pages )
        m_pageSizer->Show(panel, panel == this->*view.panel, true);
    m_pageSizer->Layout();

    if ( page == 6 )
        RunInstall();
    else if ( page == 7 )
        RunUninstall();
}

void MainFrame::OnNext(wxCommandEvent& WXUNUSED(event))
{
    switch ( m_page )
    {
        case 1:
            // Should both read as selected, uninstalling wins.
            if ( m_installRadio->GetValue() )
                m_page = 2;
            if ( m_uninstallRadio->GetValue() )
                m_page = 3;
            break;

        case 2:
            m_page = 4;
            break;

        case 3:
            m_page = 7;
            break;

        case 4:
            if ( !m_acceptCheck->GetValue() )
                return;
            m_page = 5;
            break;

        case 5:
            // A failed check leads to the page that lists what is missing.
            m_page = CheckTargets() ? 6 : 9;
            break;

        case 6:
            // An install that did not complete has listed why.
            m_page = m_failedLog->IsEmpty() ? 8 : 9;
            break;

        case 7:
            m_page = 10;
            break;

        case 8:
        case 9:
        case 10:
        case 11:
            Close(false);
            return;

        default:
            return;
    }

    ShowPage(m_page);
}

void MainFrame::OnPrevious(wxCommandEvent& WXUNUSED(event))
{
    switch ( m_page )
    {
        case 2:
        case 3:
            m_page = 1;
            break;

        case 4:
            m_page = 2;
            break;

        case 5:
            m_page = 4;
            break;

        default:
            return;
    }

    ShowPage(m_page);
}

void MainFrame::OnCancel(wxCommandEvent& WXUNUSED(event))
{
    Close(true);
}

void MainFrame::OnBrowse(wxCommandEvent& WXUNUSED(event))
{
    // Always starts at the default folder, whatever the field holds: on a
    // host with other paths, at the folder that stands for it.
    const wxString hostDefault = HostPath(DefaultBaseFolder);
    const FolderChoice choice =
        ShowFolderDialog(this, "Choose a directory",
                         wxDirExists(hostDefault) ? hostDefault
                                                  : wxString(DefaultBaseFolder),
                         wxDD_DEFAULT_STYLE);
    if ( choice.result != wxID_OK )
        return;

    // The field, the logs and the shortcuts speak of Windows paths only.
    wxString folder;
    if ( !WindowsPath(choice.path, folder) )
    {
        wxLogError("The folder '%s' has a name that Windows cannot use.",
                   choice.path);
        return;
    }
    m_folderCtrl->Clear();
    m_folderCtrl->WriteText(folder);
}
