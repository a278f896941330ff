// Next on the options page: the base folder and the Desktop must exist.
#include "Road.h"

#include "WxTest.h"

#include <wx/button.h>
#include <wx/weakref.h>

using namespace product;
using namespace wxtest;

TEST_F(Road, ExistingBaseFolderWithoutTheProductFolderPasses)
{
    GoToOptions();
    ASSERT_FALSE(IsFolder(ProductFolder));
    Next();
    EXPECT_EQ(6, m_frame->m_page);
    EXPECT_EQ("", FailedLog());
}

TEST_F(Road, MissingBaseFolderLeadsToTheFailedPage)
{
    GoToOptions();
    AnswerBrowse(wxID_OK, "c:\\Nowhere");
    Browse();
    Next();

    EXPECT_EQ(9, m_frame->m_page);
    EXPECT_EQ(9, PageOnView(m_frame));
    EXPECT_EQ(FolderMissing("c:\\Nowhere"), FailedLog());
    EXPECT_FALSE(m_frame->m_prevButton->IsShown());
    EXPECT_FALSE(m_frame->m_cancelButton->IsShown());
    EXPECT_EQ("Beeindigen", m_frame->m_nextButton->GetLabel());
    EXPECT_FALSE(IsFolder("c:\\Nowhere"));

    // Finish closes the wizard, having installed nothing.
    wxWeakRef<wxWindow> frame(m_frame);
    Next();
    EXPECT_TRUE(WaitFor([&frame] { return !frame; }));
    m_frame = NULL;
    EXPECT_FALSE(IsFolder(ProductFolder));
}

TEST_P(RoadWithFolders, MissingFoldersAreListedBaseFirst)
{
    const bool base = GetParam() & TempPrefix::PROGRAM_FILES;
    const bool desktop = GetParam() & TempPrefix::DESKTOP;

    GoToOptions();
    Next();

    std::string expected;
    if ( !base )
        expected += FolderMissing(BaseFolder);
    if ( !desktop )
        expected += FolderMissing(TempPrefix::DesktopPath());
    EXPECT_EQ(expected, FailedLog());
    EXPECT_EQ(expected.empty() ? 6 : 9, m_frame->m_page);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RoadWithFolders,
    testing::Values(TempPrefix::DESKTOP, TempPrefix::PROGRAM_FILES,
                    TempPrefix::NO_FOLDERS | TempPrefix::START_MENU,
                    // A missing Start Menu stops nothing.
                    TempPrefix::PROGRAM_FILES | TempPrefix::DESKTOP));

TEST_F(Road, EveryCheckStartsWithAnEmptyList)
{
    m_prefix.RemoveFolder(TempPrefix::DesktopPath());
    GoToOptions();
    m_frame->CheckTargets();
    EXPECT_FALSE(m_frame->CheckTargets());
    EXPECT_EQ(FolderMissing(TempPrefix::DesktopPath()), FailedLog());

    m_prefix.MakeFolder(TempPrefix::DesktopPath());
    EXPECT_TRUE(m_frame->CheckTargets());
    EXPECT_EQ("", FailedLog());
}
