// main() of every test program that needs the toolkit.
//
// The toolkit is started once without a main loop. A failed assertion of
// the toolkit, an error sent to its log and a modal dialog that no test
// answers all become test failures instead of a dialog that would hang a
// headless run.
#include "WxTest.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstring>

namespace wxtest
{

namespace
{
ExpectLogErrors* g_expected = nullptr;
}

class FailingLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg,
                     const wxLogRecordInfo& info) override
    {
        if ( level <= wxLOG_Error )
        {
            if ( g_expected )
            {
                g_expected->m_messages.push_back(msg);
                return;
            }
            ADD_FAILURE() << "error logged: " << msg.utf8_string();
            return;
        }
        if ( level <= wxLOG_Warning )
            std::fprintf(stderr, "wx warning: %s\n", msg.utf8_str().data());
        wxUnusedVar(info);
    }
};

ExpectLogErrors::ExpectLogErrors() : m_outer(g_expected)
{
    g_expected = this;
}

ExpectLogErrors::~ExpectLogErrors()
{
    g_expected = m_outer;
}

void Pump()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

bool WaitFor(const std::function<bool()>& cond, int timeoutMs)
{
    wxStopWatch sw;
    for ( ;; )
    {
        Pump();
        if ( cond() )
            return true;
        if ( sw.Time() > timeoutMs )
            return false;
        wxMilliSleep(5);
    }
}

void Settle(int ms)
{
    wxStopWatch sw;
    while ( sw.Time() < ms )
    {
        Pump();
        wxMilliSleep(5);
    }
}

namespace
{

// Consulted after any hook a test registers (wxTEST_DIALOG, say): a dialog
// that reaches it was not expected.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog: "
                      << dialog->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

class TestApp : public wxApp
{
public:
    // The base OnInit would parse the test program's command line.
    bool OnInit() override { return true; }
};

void OnAssert(const wxString& file, int line, const wxString& func,
              const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion in " << func.utf8_string() << ": "
        << cond.utf8_string() << " " << msg.utf8_string();
}

bool OnlyListing(int argc, char** argv)
{
    for ( int i = 1; i < argc; ++i )
        if ( std::strcmp(argv[i], "--gtest_list_tests") == 0 )
            return true;
    return false;
}

} // namespace

} // namespace wxtest

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if ( wxtest::OnlyListing(argc, argv) )
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new wxtest::TestApp);
    if ( !wxEntryStart(argc, argv) )
    {
        std::fprintf(stderr, "the toolkit could not start: is there a display?\n");
        return 2;
    }
    wxTheApp->CallOnInit();

    wxSetAssertHandler(wxtest::OnAssert);
    delete wxLog::SetActiveTarget(new wxtest::FailingLog);
    wxLog::SetLogLevel(wxLOG_Message);
    wxtest::UnexpectedDialogHook dialogHook;
    dialogHook.Register();

    // Some ports deliver simulated input only while a loop is active.
    wxEventLoop loop;
    wxEventLoopBase::SetActive(&loop);

    const int result = RUN_ALL_TESTS();

    for ( wxWindow* win : wxTopLevelWindows )
        win->Destroy();
    wxtest::Pump();

    dialogHook.Unregister();
    wxEventLoopBase::SetActive(nullptr);
    wxEntryCleanup();
    return result;
}
