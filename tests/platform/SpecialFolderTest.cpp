// MainFrame::SpecialFolderPath: the user's Desktop and Start Menu folders
// when the shell has them, "" when it has not, for a prefix made per test.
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
        { TempPrefix::START_MENU, "", TempPrefix::StartMenuPath() },
        { TempPrefix::NO_FOLDERS, "", "" },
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
    ASSERT_EQ(TempPrefix::DesktopPath(), Path(CSIDL_DESKTOP));

    prefix.RemoveFolder(TempPrefix::DesktopPath());
    EXPECT_EQ("", Path(CSIDL_DESKTOP));
    prefix.MakeFolder(TempPrefix::DesktopPath());
    EXPECT_EQ(TempPrefix::DesktopPath(), Path(CSIDL_DESKTOP));
}

TEST_F(SpecialFolderPathTest, IdsTheShellDoesNotKnow)
{
    TempPrefix prefix;
    for ( int csidl : { -1, 0x7F } )
        EXPECT_EQ("", Path(csidl)) << csidl;
}

} // namespace
