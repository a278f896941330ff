// A button whose click handler leaks, clicked for real. Run by
// expect-leak.sh, which passes only when LeakSanitizer reports that leak
// from the handler: suppressions that hide it would hide a leak in any of
// the wizard's handlers too, all reached through the same event dispatch.
#include "WxTest.h"
#include "Wizard.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>

namespace
{

// Where the handler's allocation passes, so that no compiler can drop it.
int* volatile g_lastAllocation = nullptr;

class LeakyFrame : public wxFrame
{
public:
    LeakyFrame() : wxFrame(NULL, wxID_ANY, "Leak canary")
    {
        m_button = new wxButton(this, wxID_ANY, "Leak");
        wxSizer* const sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_button, wxSizerFlags().Border(wxALL, 20));
        SetSizerAndFit(sizer);
        m_button->Bind(wxEVT_BUTTON, &LeakyFrame::LeakOnClick, this);
    }

    wxButton* m_button;
    int m_clicks = 0;

private:
    // The leak the sanitizer run must report: 4000 bytes, pointer dropped.
    void LeakOnClick(wxCommandEvent& event)
    {
        ++m_clicks;
        g_lastAllocation = new int[1000];
        g_lastAllocation = nullptr;
        event.Skip();
    }
};

TEST(LeakCanary, ClickedHandlerLeaks)
{
    LeakyFrame* const frame = new LeakyFrame;
    frame->Show();
    ASSERT_TRUE(wxtest::WaitFor([frame] { return frame->IsShownOnScreen(); }));
    frame->Raise();

    wxtest::Click(frame->m_button);
    EXPECT_EQ(1, frame->m_clicks);

    frame->Destroy();
    wxtest::Pump();
}

} // namespace
