// Moving between pages with the four buttons.
#include "Road.h"

#include "WxTest.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace product;
using namespace wxtest;

namespace
{

const char* const NextLabel = "Volgende";
const char* const InstallLabel = "Installeren";
const char* const FinishLabel = "Beeindigen";

} // namespace

TEST_F(Road, InstallRoadShowsEachPageWithItsButtons)
{
    ExpectView(1, false, true, NextLabel);
    Next();
    ExpectView(2, true, true, NextLabel);
    Next();
    ExpectView(4, true, true, NextLabel);
    Click(m_frame->m_acceptCheck);
    Next();
    ExpectView(5, true, true, InstallLabel);
    Next();
    ExpectView(6, false, false, NextLabel);
    Next();
    ExpectView(8, false, false, FinishLabel);

    wxWeakRef<wxWindow> frame(m_frame);
    Next();
    EXPECT_TRUE(WaitFor([&frame] { return !frame; })) << "still open";
    m_frame = NULL;
}

TEST_F(Road, UninstallRoadShowsEachPageWithItsButtons)
{
    Click(m_frame->m_uninstallRadio);
    EXPECT_FALSE(m_frame->m_installRadio->GetValue());
    Next();
    ExpectView(3, true, true, NextLabel);
    Next();
    ExpectView(7, false, false, NextLabel);
    Next();
    ExpectView(10, false, false, FinishLabel);

    wxWeakRef<wxWindow> frame(m_frame);
    Next();
    EXPECT_TRUE(WaitFor([&frame] { return !frame; })) << "still open";
    m_frame = NULL;
}

TEST_F(Road, PreviousLeadsBackFromEveryPageThatHasIt)
{
    Next();
    Previous();
    ExpectView(1, false, true, NextLabel);

    Click(m_frame->m_uninstallRadio);
    Next();
    Previous();
    ExpectView(1, false, true, NextLabel);

    Click(m_frame->m_installRadio);
    Next();
    Next();
    Previous();
    ExpectView(2, true, true, NextLabel);

    Next();
    Click(m_frame->m_acceptCheck);
    Next();
    Previous();
    ExpectView(4, true, true, NextLabel);
}

TEST_F(Road, AcceptanceIsAskedAgainEachTimeTheLicenceShows)
{
    Next();
    Next();
    Next();
    ExpectView(4, true, true, NextLabel);

    Click(m_frame->m_acceptCheck);
    Next();
    ExpectView(5, true, true, InstallLabel);

    Previous();
    EXPECT_FALSE(m_frame->m_acceptCheck->GetValue());
    Next();
    ExpectView(4, true, true, NextLabel);
}

TEST_F(Road, ChoicesMadeStayWhenGoingBack)
{
    GoToOptions();
    Click(m_frame->m_startMenuCheck);
    Previous();
    Previous();
    Previous();
    Next();
    Next();
    Click(m_frame->m_acceptCheck);
    Next();
    EXPECT_TRUE(m_frame->m_startMenuCheck->GetValue());
    EXPECT_TRUE(m_frame->m_desktopCheck->GetValue());
}

TEST_F(Road, CancelClosesOnEveryPageItShowsOn)
{
    // Cancel goes on the first page, so each start is a new window.
    for ( int page = 1; page <= 5; ++page )
    {
        if ( page > 1 )
            m_frame = StartWizard();
        switch ( page )
        {
            case 2: Next(); break;
            case 3: Click(m_frame->m_uninstallRadio); Next(); break;
            case 4: Next(); Next(); break;
            case 5: GoToOptions(); break;
        }
        ASSERT_EQ(page, m_frame->m_page);

        wxWeakRef<wxWindow> frame(m_frame);
        Cancel();
        EXPECT_TRUE(WaitFor([&frame] { return !frame; })) << "page " << page;
        m_frame = NULL;
    }
    EXPECT_FALSE(IsFolder(ProductFolder));
}

// Pages that nothing reaches, and pages a button has no move for.
TEST_F(Road, OutOfRangePagesChangeNothing)
{
    for ( int page : { 0, -1, 12, 1000 } )
    {
        m_frame->ShowPage(page);
        ExpectView(1, false, true, NextLabel);
    }

    m_frame->m_prevButton->Show();
    m_frame->m_buttonSizer->Layout();
    for ( int page : { 0, -3, 12 } )
    {
        m_frame->m_page = page;
        Next();
        EXPECT_EQ(page, m_frame->m_page);
        Previous();
        EXPECT_EQ(page, m_frame->m_page);
    }
    m_frame->m_page = 1;
    EXPECT_EQ(1, PageOnView(m_frame));
}

TEST_F(Road, PreviousDoesNothingWhereItHasNoMove)
{
    for ( int page : { 1, 6, 7, 8, 9, 10 } )
    {
        m_frame->m_page = page;
        m_frame->m_prevButton->Show();
        m_frame->m_buttonSizer->Layout();
        Previous();
        EXPECT_EQ(page, m_frame->m_page);
        EXPECT_EQ(1, PageOnView(m_frame));
    }
    EXPECT_TRUE(m_browseCalls.empty());
}

TEST_F(Road, NextOnTheLicenceWaitsForTheTick)
{
    Next();
    Next();
    Next();
    Next();
    ExpectView(4, true, true, NextLabel);
}

TEST_F(Road, BrowseAlwaysStartsAtTheDefaultFolder)
{
    GoToOptions();

    AnswerBrowse(wxID_OK, "d:\\Elsewhere");
    Browse();
    EXPECT_EQ("d:\\Elsewhere", m_frame->m_folderCtrl->GetValue());

    AnswerBrowse(wxID_CANCEL, "e:\\Ignored");
    Browse();
    EXPECT_EQ("d:\\Elsewhere", m_frame->m_folderCtrl->GetValue());

    // Both opened at the folder itself, however this host names it.
    ASSERT_EQ(2u, m_browseCalls.size());
    const std::string programFiles = m_prefix.Host("C:\\Program Files");
    for ( const auto& call : m_browseCalls )
    {
        std::error_code error;
        EXPECT_TRUE(fs::equivalent(call.defaultPath.utf8_string(), programFiles, error))
            << call.defaultPath.utf8_string();
    }

    // Without the folder of "c:\Program Files" the dialog gets the path as
    // it stands.
    m_prefix.RemoveFolder("C:\\Program Files");
    AnswerBrowse(wxID_OK, "c:\\");
    Browse();
    EXPECT_EQ("c:\\", m_frame->m_folderCtrl->GetValue());

    ASSERT_EQ(3u, m_browseCalls.size());
    for ( std::size_t i = 0; i < m_browseCalls.size(); ++i )
    {
        EXPECT_EQ("Choose a directory", m_browseCalls[i].message);
        EXPECT_EQ(wxDD_DEFAULT_STYLE, m_browseCalls[i].style);
    }
    EXPECT_EQ("c:\\Program Files", m_browseCalls[2].defaultPath.utf8_string());

    // Only Browse reaches the dialog; it moves no page.
    EXPECT_EQ(5, m_frame->m_page);
}

