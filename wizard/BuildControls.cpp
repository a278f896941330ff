// BuildControls: every font, panel, control and sizer of the wizard window.
//
// The window has the photo on the left, the one visible page to its right
// and, across the whole width below both, the button bar. Each page is a
// panel of its own in the page sizer; ShowPage shows one at a time.
#include "MainFrame.h"

#include "Images.h"
#include "InstallPaths.h"
#include "Texts.h"
#include "WindowsLook.h"
#include "XpmImage.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{

// The background of the licence text, the folder field and the two
// progress logs.
wxColour FieldColour()
{
    return wxColour(240, 255, 255);
}

wxFont MakeFont(int pointSize, wxFontStyle style)
{
    return wxFont(pointSize, wxFONTFAMILY_ROMAN, style, wxFONTWEIGHT_NORMAL);
}

// Every page, the photo and the button bar sit on a panel made alike,
// without the border style that a panel has by default.
wxPanel* NewPagePanel(wxWindow* parent)
{
    return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL);
}

// A page's captionless frame around its content.
wxStaticBoxSizer* NewPageBox(wxPanel* panel)
{
    return new wxStaticBoxSizer(wxVERTICAL, panel);
}

// Hands the page box to its panel and fits the panel to it; that size
// becomes the panel's minimum size.
void FinishPage(wxPanel* panel, wxSizer* pageBox)
{
    panel->SetSizer(pageBox);
    pageBox->SetSizeHints(panel);
}

// Breaks a page text into lines no wider than its width, so that every word
// shows, and makes those lines its minimum height.
void WrapToWidth(wxStaticText* text, int width)
{
    text->Wrap(width);

    // The lines are measured with the text's own font, as GTK measures a
    // label only once it has been on screen; the toolkit's own measure
    // counts where it asks for more. Both toolkits end a line at a carriage
    // return and line feed together.
    wxString lines = text->GetLabel();
    lines.Replace("\r\n", "\n");
    wxClientDC dc(text);
    dc.SetFont(text->GetFont());
    wxCoord linesWidth, linesHeight;
    dc.GetMultiLineTextExtent(lines, &linesWidth, &linesHeight);

    text->SetMinSize(wxSize(width,
                            std::max(linesHeight, text->GetBestSize().y)));
}

// Some pages create their texts with the words at once, others empty and
// labelled once the font is set; both end in the same control.
enum LabelTiming
{
    LabelAtCreation,
    LabelAfterFont
};

wxStaticText* NewPageText(wxPanel* panel, const char* text,
                          const wxFont& font, LabelTiming timing,
                          int width = 300)
{
    const wxString label(text);
    wxStaticText* const
        ctrl = new wxStaticText(panel, wxID_ANY,
                                timing == LabelAtCreation ? label
                                                          : wxString(),
                                wxDefaultPosition, wxSize(width, -1));
    ctrl->SetFont(font);
    if ( timing == LabelAfterFont )
        ctrl->SetLabel(label);
    WrapToWidth(ctrl, width);
    return ctrl;
}

// A page of texts alone, the title first; each text takes its share of
// the page's spare height.
struct PageText
{
    const char* text;
    int proportion;
};

wxPanel* NewTextPage(wxWindow* parent, const wxFont& titleFont,
                     const wxFont& textFont, LabelTiming timing,
                     std::initializer_list<PageText> texts)
{
    wxPanel* const panel = NewPagePanel(parent);

    std::vector<wxStaticText*> ctrls;
    for ( const PageText& text : texts )
        ctrls.push_back(NewPageText(panel, text.text,
                                    ctrls.empty() ? titleFont : textFont,
                                    timing));

    wxStaticBoxSizer* const box = NewPageBox(panel);
    std::vector<wxStaticText*>::const_iterator ctrl = ctrls.begin();
    for ( const PageText& text : texts )
        box->Add(*ctrl++, text.proportion, wxALL, 5);
    FinishPage(panel, box);
    return panel;
}

// A read-only multi-line log.
wxTextCtrl* NewLog(wxPanel* panel, const wxSize& size, const wxFont& font)
{
    wxTextCtrl* const log = new wxTextCtrl(panel, wxID_ANY, wxEmptyString,
                                           wxDefaultPosition, size,
                                           wxTE_MULTILINE);
    log->SetFont(font);
    log->SetEditable(false);
    return log;
}

} // namespace

// The fonts every page uses.
struct MainFrame::Fonts
{
    wxFont title = MakeFont(15, wxFONTSTYLE_NORMAL);
    wxFont text = MakeFont(11, wxFONTSTYLE_ITALIC);
    wxFont licence = MakeFont(11, wxFONTSTYLE_ITALIC);
    wxFont log = MakeFont(11, wxFONTSTYLE_ITALIC);
};

void MainFrame::BuildControls(wxWindow* parent, bool callFit, bool setSizer)
{
    // The layout was made for the faces that Windows gives the fonts below.
    UseWindowsFontMetrics();
    const Fonts fonts;

    wxPanel* const photoPanel = BuildPhotoPanel(parent);

    BuildChoicePage(parent, fonts);
    m_introPanel = NewTextPage(parent, fonts.title, fonts.text, LabelAfterFont,
                               { { IntroTitle[m_language], 0 },
                                 { IntroText[m_language], 4 },
                                 { IntroHint[m_language], 0 } });
    // The title, not the text, takes the larger share of spare height.
    m_confirmPanel = NewTextPage(parent, fonts.title, fonts.text,
                                 LabelAfterFont,
                                 { { ConfirmTitle[m_language], 4 },
                                   { ConfirmText[m_language], 1 } });
    BuildLicencePage(parent, fonts);
    BuildOptionsPage(parent, fonts);

    BuildInstallProgressPage(parent, fonts);
    BuildUninstallProgressPage(parent, fonts);
    m_installDonePanel = NewTextPage(parent, fonts.title, fonts.text,
                                     LabelAtCreation,
                                     { { InstalledTitle[m_language], 0 },
                                       { InstalledText[m_language], 1 },
                                       { InstalledNote[m_language], 2 },
                                       { InstalledHint[m_language], 0 } });
    BuildInstallFailedPage(parent, fonts);
    m_uninstallDonePanel = NewTextPage(parent, fonts.title, fonts.text,
                                       LabelAtCreation,
                                       { { RemovedTitle[m_language], 2 },
                                         { RemovedText[m_language], 4 },
                                         { RemovedHint[m_language], 0 } });

    wxPanel* const buttonBar = BuildButtonBar(parent);

    // The order here is not the page order; only one page is ever shown.
    m_pageSizer = new wxBoxSizer(wxHORIZONTAL);
    m_pageSizer->Add(photoPanel, 0, wxALL | wxEXPAND, 0);
    wxPanel* const pages[] =
    {
        m_introPanel, m_licencePanel, m_optionsPanel, m_installProgressPanel,
        m_installDonePanel, m_installFailedPanel, m_choicePanel,
        m_uninstallProgressPanel, m_confirmPanel, m_uninstallDonePanel
    };
    for ( wxPanel* page : pages )
        m_pageSizer->Add(page, 0, wxEXPAND | wxLEFT, 5);

    // The window is fitted once and every page is laid out in the same page
    // area, so the area is as tall as the tallest page.
    int tallest = 0;
    for ( wxPanel* page : pages )
        tallest = std::max(tallest, page->GetMinSize().y);
    m_pageSizer->SetMinSize(wxSize(0, tallest));

    // The window is fitted with the introduction as the page on view.
    for ( wxPanel* page : pages )
    {
        if ( page != m_introPanel )
            m_pageSizer->Show(page, false, true);
    }

    // The button bar spans the full width below the pages (an alignment
    // beside wxEXPAND would have no effect, and the toolkit rejects it).
    wxBoxSizer* const topSizer = new wxBoxSizer(wxVERTICAL);
    topSizer->Add(m_pageSizer, 0, wxALL | wxALIGN_CENTER, 0);
    topSizer->Add(buttonBar, 0, wxALL | wxEXPAND, 0);

    wxBoxSizer* const outerSizer = new wxBoxSizer(wxHORIZONTAL);
    outerSizer->Add(topSizer, 0, wxALL | wxALIGN_CENTER, 5);

    if ( setSizer )
    {
        parent->SetSizer(outerSizer);
        if ( callFit )
            outerSizer->SetSizeHints(parent);
    }
    else
    {
        // Nobody owns the tree then; it would only dangle.
        delete outerSizer;
        m_pageSizer = nullptr;
    }
}

wxPanel* MainFrame::BuildPhotoPanel(wxWindow* parent)
{
    wxPanel* const panel = NewPagePanel(parent);

    // Shown centred at its own size inside the larger control.
    const wxBitmap photo(ImageFromXpm(PhotoXpm));
    wxStaticBitmap* const picture =
        new wxStaticBitmap(panel, wxID_ANY, photo, wxDefaultPosition,
                           wxSize(160, 315));

    wxStaticBoxSizer* const box = new wxStaticBoxSizer(wxHORIZONTAL, panel);
    box->Add(picture, 0, wxALL, 5);
    FinishPage(panel, box);
    return panel;
}

wxPanel* MainFrame::BuildButtonBar(wxWindow* parent)
{
    wxPanel* const bar = NewPagePanel(parent);
    m_buttonSizer = new wxStaticBoxSizer(wxHORIZONTAL, bar);

    m_makerText = new wxStaticText(bar, wxID_ANY,
                                   wxString(MakerLine[m_language]));
    // The buttons keep the size Windows gives them, so that the maker line
    // keeps its width beside them.
    m_nextButton = NewWindowsSizedButton(bar, ID_NEXT,
                                         wxString(NextLabel[m_language]));
    m_cancelButton = NewWindowsSizedButton(bar, ID_CANCEL,
                                           wxString(CancelLabel[m_language]));
    m_prevButton = NewWindowsSizedButton(bar, ID_PREVIOUS,
                                         wxString(PreviousLabel[m_language]));

    // The maker line takes the spare width, so the buttons stand at the
    // right end, in the order Previous, Next, Cancel. A horizontal box has
    // no use for wxALIGN_RIGHT, and the toolkit rejects it there.
    m_buttonSizer->Add(m_makerText, 1, wxALL, 5);
    m_buttonSizer->Add(m_prevButton, 0, wxALL, 5);
    m_buttonSizer->Add(m_nextButton, 0, wxALL, 5);
    m_buttonSizer->Add(m_cancelButton, 0, wxALL, 5);

    FinishPage(bar, m_buttonSizer);
    return bar;
}

void MainFrame::BuildChoicePage(wxWindow* parent, const Fonts& fonts)
{
    wxPanel* const panel = m_choicePanel = NewPagePanel(parent);

    // The first button starts the group, so it is the one selected.
    m_installRadio = new wxRadioButton(panel, ID_INSTALL_CHOICE,
                                       wxString(InstallChoiceLabel[m_language]),
                                       wxDefaultPosition, wxDefaultSize,
                                       wxRB_GROUP);
    m_uninstallRadio =
        new wxRadioButton(panel, ID_UNINSTALL_CHOICE,
                          wxString(UninstallChoiceLabel[m_language]));
    wxStaticText* const title = NewPageText(panel, ChoiceTitle[m_language],
                                            fonts.title, LabelAfterFont);
    wxStaticText* const text = NewPageText(panel, ChoiceText[m_language],
                                           fonts.text, LabelAfterFont);
    wxStaticText* const hint = NewPageText(panel, ChoiceHint[m_language],
                                           fonts.text, LabelAfterFont);

    wxBoxSizer* const choices = new wxBoxSizer(wxVERTICAL);
    choices->Add(m_installRadio, 0, wxALL, 5);
    choices->Add(m_uninstallRadio, 0, wxALL, 5);

    wxStaticBoxSizer* const box = NewPageBox(panel);
    box->Add(title, 2, wxALL, 5);
    box->Add(choices, 3, wxALL, 0);
    box->Add(text, 3, wxALL, 5);
    box->Add(hint, 2, wxALL, 5);
    FinishPage(panel, box);
}

void MainFrame::BuildLicencePage(wxWindow* parent, const Fonts& fonts)
{
    wxPanel* const panel = m_licencePanel = NewPagePanel(parent);

    wxStaticText* const title = NewPageText(panel, LicenceTitle[m_language],
                                            fonts.title, LabelAtCreation);
    wxStaticText* const text = NewPageText(panel, LicenceIntro[m_language],
                                           fonts.text, LabelAtCreation);

    wxTextCtrl* const licence =
        new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                       wxSize(300, -1), wxTE_MULTILINE);
    licence->SetFont(fonts.licence);
    licence->SetValue(wxString(LicenceAgreement[m_language]));
    licence->SetEditable(false);
    licence->SetBackgroundColour(FieldColour());

    wxStaticText* const hint = NewPageText(panel, LicenceHint[m_language],
                                           fonts.text, LabelAtCreation);

    // The sentence is a text of its own beside an unlabelled box.
    m_acceptCheck = new wxCheckBox(panel, ID_ACCEPT, wxEmptyString);
    m_acceptCheck->SetFont(fonts.text);
    wxStaticText* const accept = NewPageText(panel, AcceptLabel[m_language],
                                             fonts.text, LabelAtCreation,
                                             250);

    wxBoxSizer* const acceptRow = new wxBoxSizer(wxHORIZONTAL);
    acceptRow->Add(m_acceptCheck, 0, wxALL, 5);
    acceptRow->Add(accept, 0, wxALL | wxEXPAND, 5);

    wxStaticBoxSizer* const box = NewPageBox(panel);
    box->Add(title, 0, wxALL, 5);
    box->Add(text, 2, wxALL, 5);
    box->Add(licence, 7, wxALL, 5);
    box->Add(acceptRow, 2, wxALL, 0);
    box->Add(hint, 3, wxALL, 5);
    FinishPage(panel, box);
}

void MainFrame::BuildOptionsPage(wxWindow* parent, const Fonts& fonts)
{
    wxPanel* const panel = m_optionsPanel = NewPagePanel(parent);

    wxStaticText* const title = NewPageText(panel, OptionsTitle[m_language],
                                            fonts.title, LabelAtCreation);
    wxStaticText* const text = NewPageText(panel, OptionsText[m_language],
                                           fonts.text, LabelAtCreation);

    // Read-only: the folder changes only through the Browse button.
    m_folderCtrl = new wxTextCtrl(panel, wxID_ANY);
    m_folderCtrl->SetValue(DefaultBaseFolder);
    m_folderCtrl->SetEditable(false);
    m_folderCtrl->SetBackgroundColour(FieldColour());

    m_browseButton = new wxButton(panel, ID_BROWSE, "browse");
    m_desktopCheck =
        new wxCheckBox(panel, ID_DESKTOP_SHORTCUT,
                       wxString(DesktopShortcutLabel[m_language]));
    m_startMenuCheck =
        new wxCheckBox(panel, ID_STARTMENU_SHORTCUT,
                       wxString(StartMenuShortcutLabel[m_language]));
    m_desktopCheck->SetValue(true);
    m_startMenuCheck->SetValue(false);

    wxBoxSizer* const folderRow = new wxBoxSizer(wxHORIZONTAL);
    folderRow->Add(m_folderCtrl, 1, wxALL, 5);
    folderRow->Add(m_browseButton, 0, wxALL, 5);

    wxBoxSizer* const shortcuts = new wxBoxSizer(wxVERTICAL);
    shortcuts->Add(m_desktopCheck, 0, wxALL, 15);
    shortcuts->Add(m_startMenuCheck, 0, wxALL, 15);

    wxStaticBoxSizer* const box = NewPageBox(panel);
    box->Add(title, 1, wxALL, 5);
    box->Add(folderRow, 2, wxALL | wxEXPAND, 5);
    box->Add(shortcuts, 3, wxALL, 5);
    box->Add(text, 2, wxALL, 5);
    FinishPage(panel, box);
}

// The labelled box of a progress page: a gauge above a log that takes all
// the spare height.
wxSizer* MainFrame::BuildProgressGroup(wxPanel* panel, const Fonts& fonts,
                                       wxGauge*& gauge, wxTextCtrl*& log)
{
    gauge = new wxGauge(panel, wxID_ANY, 100, wxDefaultPosition,
                        wxSize(-1, 15));
    gauge->SetValue(0);

    log = NewLog(panel, wxDefaultSize, fonts.log);
    log->SetBackgroundColour(FieldColour());
    // The log's own font and colour already cover all its text: without a
    // default style, GTK's control does not tag each line appended with
    // them again (which took longer than the rest of the appending).
    log->SetDefaultStyle(wxTextAttr());

    wxStaticBoxSizer* const group =
        new wxStaticBoxSizer(wxVERTICAL, panel,
                             wxString(ProgressLabel[m_language]));
    group->Add(gauge, 0, wxALL | wxEXPAND, 5);
    group->Add(log, 1, wxALL | wxEXPAND, 5);
    return group;
}

void MainFrame::BuildInstallProgressPage(wxWindow* parent, const Fonts& fonts)
{
    wxPanel* const panel = m_installProgressPanel = NewPagePanel(parent);

    wxStaticText* const title = NewPageText(panel, InstallingTitle[m_language],
                                            fonts.title, LabelAfterFont);
    wxStaticText* const text = NewPageText(panel, InstallingText[m_language],
                                           fonts.text, LabelAfterFont);
    wxSizer* const group =
        BuildProgressGroup(panel, fonts, m_installGauge, m_installLog);

    wxStaticBoxSizer* const box = NewPageBox(panel);
    box->Add(title, 0, wxALL, 5);
    box->Add(text, 1, wxALL, 5);
    box->Add(group, 5, wxALL | wxEXPAND, 5);
    FinishPage(panel, box);
}

void MainFrame::BuildUninstallProgressPage(wxWindow* parent,
                                           const Fonts& fonts)
{
    wxPanel* const panel = m_uninstallProgressPanel = NewPagePanel(parent);

    wxStaticText* const title = NewPageText(panel, RemovingTitle[m_language],
                                            fonts.title, LabelAfterFont);
    wxStaticText* const text = NewPageText(panel, RemovingText[m_language],
                                           fonts.text, LabelAfterFont);
    wxStaticText* const hint = NewPageText(panel, RemovingHint[m_language],
                                           fonts.text, LabelAfterFont);
    wxSizer* const group =
        BuildProgressGroup(panel, fonts, m_uninstallGauge, m_uninstallLog);

    wxStaticBoxSizer* const box = NewPageBox(panel);
    box->Add(title, 0, wxALL, 5);
    box->Add(text, 2, wxALL, 5);
    box->Add(group, 6, wxALL | wxEXPAND, 5);
    box->Add(hint, 1, wxALL, 5);
    FinishPage(panel, box);
}

void MainFrame::BuildInstallFailedPage(wxWindow* parent, const Fonts& fonts)
{
    wxPanel* const panel = m_installFailedPanel = NewPagePanel(parent);

    wxStaticText* const title = NewPageText(panel, FailedTitle[m_language],
                                            fonts.title, LabelAtCreation);
    wxStaticText* const text = NewPageText(panel, FailedText[m_language],
                                           fonts.text, LabelAtCreation);
    wxStaticText* const hint = NewPageText(panel, FailedHint[m_language],
                                           fonts.text, LabelAtCreation);

    // Unlike the progress logs: fixed width, the default background.
    m_failedLog = NewLog(panel, wxSize(300, -1), fonts.log);

    wxStaticBoxSizer* const box = NewPageBox(panel);
    box->Add(title, 1, wxALL, 5);
    box->Add(m_failedLog, 1, wxALL, 5);
    box->Add(text, 1, wxALL, 5);
    box->Add(hint, 0, wxALL, 5);
    FinishPage(panel, box);
}
