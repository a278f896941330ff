#include "Wizard.h"

#include "StartUp.h"
#include "WxTest.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <memory>

namespace wxtest
{

MainFrame* NewMainFrame()
{
    return NewWizardWindow();
}

MainFrame* StartWizard()
{
    MainFrame* const frame = NewWizardWindow();
    ShowWizardWindow(frame);
    EXPECT_TRUE(WaitFor([frame] { return frame->IsShownOnScreen(); }));
    frame->Raise();
    Settle(100);
    return frame;
}

void CloseWizard(MainFrame* frame)
{
    wxWeakRef<wxWindow> alive(frame);
    if ( alive )
        alive->Destroy();
    WaitFor([&alive] { return !alive; }, 2000);
}

namespace
{

wxEventType ClickEventOf(wxWindow* win)
{
    if ( dynamic_cast<wxButton*>(win) )
        return wxEVT_BUTTON;
    if ( dynamic_cast<wxCheckBox*>(win) )
        return wxEVT_CHECKBOX;
    if ( dynamic_cast<wxRadioButton*>(win) )
        return wxEVT_RADIOBUTTON;
    return wxEVT_LEFT_UP;
}

} // namespace

namespace
{

// A page just put on view is laid out by the next few events: waits until
// the control stands still on screen.
wxRect SettledScreenRect(wxWindow* win)
{
    wxRect rect = win->GetScreenRect();
    for ( int i = 0; i < 100; ++i )
    {
        Settle(20);
        const wxRect now = win->GetScreenRect();
        if ( now == rect && !rect.IsEmpty() )
            break;
        rect = now;
    }
    return rect;
}

} // namespace

void Click(wxWindow* win)
{
    ASSERT_TRUE(win->IsShownOnScreen()) << "clicking a hidden control";
    const wxRect rect = SettledScreenRect(win);

    // Set when the control handles the click; the binding goes with the
    // control, which the click may well destroy.
    const std::shared_ptr<bool> clicked = std::make_shared<bool>(false);
    win->Bind(wxEventTypeTag<wxEvent>(ClickEventOf(win)),
              [clicked](wxEvent& event)
    {
        *clicked = true;
        event.Skip();
    });

    wxUIActionSimulator sim;
    sim.MouseMove(rect.GetX() + rect.GetWidth() / 2,
                  rect.GetY() + rect.GetHeight() / 2);
    Settle(20);
    sim.MouseClick();
    EXPECT_TRUE(WaitFor([clicked] { return *clicked; }))
        << "the click did not arrive";
}

void Type(wxWindow* win, const wxString& text)
{
    win->SetFocus();
    EXPECT_TRUE(WaitFor([win] { return win->HasFocus(); }))
        << "no focus to type into";
    Settle(20);
    wxUIActionSimulator sim;
    sim.Text(text.utf8_str());
    Settle(100);
}

wxWindow* PagePanel(MainFrame* frame, int page)
{
    switch ( page )
    {
        case 1: return frame->m_choicePanel;
        case 2: return frame->m_introPanel;
        case 3: return frame->m_confirmPanel;
        case 4: return frame->m_licencePanel;
        case 5: return frame->m_optionsPanel;
        case 6: return frame->m_installProgressPanel;
        case 7: return frame->m_uninstallProgressPanel;
        case 8: return frame->m_installDonePanel;
        case 9: return frame->m_installFailedPanel;
        case 10: return frame->m_uninstallDonePanel;
    }
    return NULL;
}

int PageOnView(MainFrame* frame)
{
    int onView = 0;
    for ( int page = 1; page <= 10; ++page )
    {
        if ( PagePanel(frame, page)->IsShown() )
        {
            if ( onView )
                return 0;
            onView = page;
        }
    }
    return onView;
}

} // namespace wxtest
