// The wizard window: its construction and the routing of its buttons.
#include "MainFrame.h"

#include "Images.h"
#include "Texts.h"

#include <wx/icon.h>

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_BUTTON(ID_NEXT, MainFrame::OnNext)
    EVT_BUTTON(ID_CANCEL, MainFrame::OnCancel)
    EVT_BUTTON(ID_PREVIOUS, MainFrame::OnPrevious)
    EVT_BUTTON(ID_BROWSE, MainFrame::OnBrowse)
wxEND_EVENT_TABLE()

MainFrame::MainFrame(const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, style)
{
    m_language = 0;

    SetIcon(wxIcon(FrameIconXpm));
    SetTitle(wxString(FrameTitle[m_language]));

    // Inherited by every child without a colour of its own, so the pages
    // and the button bar stand on white.
    SetBackgroundColour(wxColour(255, 255, 255));

    BuildControls(this, true, true);

    m_page = 1;
    ShowPage(m_page);
}

MainFrame::~MainFrame() = default;
