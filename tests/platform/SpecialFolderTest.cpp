// MainFrame::SpecialFolderPath: the user's Desktop and Start Menu folders,
// for a prefix made per test. The shell names the Desktop, the root of its
// namespace, even when its folder is missing; the Start Menu only when its
// folder is there.
#include "TempPrefix.h"
#include "WinShell.h"
#include "Wizard.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class SpecialFolderPathTest : public testing::Test
{
protected:
    void SetUp() override { m_frame = wxtest::NewMainFrame(); }
    void TearDown() override { wxtest::CloseWizard(m_frame); }

    std::string Path(int csidl) const
    {
        return m_frame->SpecialFolderPath(csidl).ToStdString();
    }

    MainFrame* m_frame = nullptr;
};

TEST_F(SpecialFolderPathTest, FoldersOfTheUser)
{
    const struct
    {
        int folders;
        std::string desktop;
        std::string startMenu;
    } cases[] = {
        { TempPrefix::ALL_FOLDERS, TempPrefix::DesktopPath(), TempPrefix::StartMenuPath() },
        { TempPrefix::DESKTOP, TempPrefix::DesktopPath(), "" },
        { TempPrefix::START_MENU, TempPrefix::DesktopPath(), TempPrefix::StartMenuPath() },
        { TempPrefix::NO_FOLDERS, TempPrefix::DesktopPath(), "" },
    };

    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.folders);
        TempPrefix prefix(c.folders);
        EXPECT_EQ(c.desktop, Path(CSIDL_DESKTOP));
        EXPECT_EQ(c.startMenu, Path(CSIDL_STARTMENU));
    }
}

// Nothing is cached: each call asks the shell again, and sees the folder
// go and come back.
TEST_F(SpecialFolderPathTest, EachCallAsksAgain)
{
    TempPrefix prefix;
    ASSERT_EQ(TempPrefix::StartMenuPath(), Path(CSIDL_STARTMENU));

    prefix.RemoveFolder(TempPrefix::StartMenuPath());
    EXPECT_EQ("", Path(CSIDL_STARTMENU));
    prefix.MakeFolder(TempPrefix::StartMenuPath());
    EXPECT_EQ(TempPrefix::StartMenuPath(), Path(CSIDL_STARTMENU));
}

TEST_F(SpecialFolderPathTest, IdsTheShellDoesNotKnow)
{
    TempPrefix prefix;
    for ( int csidl : { -1, 0x7F } )
        EXPECT_EQ("", Path(csidl)) << csidl;
}

} // namespace
