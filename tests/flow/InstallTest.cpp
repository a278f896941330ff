// The install run: folder, program file and shortcuts on disk, the log and
// the gauge.
#include "Install.h"

#include "WxTest.h"

#include <wx/button.h>

namespace fs = std::filesystem;
using namespace product;
using namespace wxtest;

TEST_F(Install, WritesTheProgramAndBothLinks)
{
    RunWith(true, true);

    EXPECT_EQ(std::string(FolderCreated) + FileCopied + DesktopLinked +
                  StartMenuLinked + InstallDone,
              InstallLog());
    ExpectGauge(4, 4);

    EXPECT_TRUE(Read(ProgramFile) == Payload()) << "program file differs";
    EXPECT_EQ(std::vector<std::string>{ "VELDRIX-103.exe" },
              FolderContent(Host(ProductFolder)));
    ExpectLink(DesktopLink(), DesktopDescription);
    ExpectLink(StartMenuLink(), StartMenuDescription);
}

TEST_F(Install, EachTickedBoxAddsALinkAndAGaugeStep)
{
    struct Case { bool desktop; bool startMenu; };
    const Case cases[] =
    {
        { false, false }, { true, false }, { false, true },
    };
    for ( const Case& c : cases )
    {
        SCOPED_TRACE(testing::Message() << "desktop " << c.desktop
                                        << ", start menu " << c.startMenu);
        if ( m_frame == NULL )
            m_frame = StartWizard();
        fs::remove_all(Host(ProductFolder));

        RunWith(c.desktop, c.startMenu);

        std::string expected = std::string(FolderCreated) + FileCopied;
        if ( c.desktop )
            expected += DesktopLinked;
        if ( c.startMenu )
            expected += StartMenuLinked;
        EXPECT_EQ(expected + InstallDone, InstallLog());
        const int range = 2 + c.desktop + c.startMenu;
        ExpectGauge(range, range);
        EXPECT_EQ(c.desktop, fs::exists(Host(DesktopLink())));
        EXPECT_EQ(c.startMenu, fs::exists(Host(StartMenuLink())));

        fs::remove(Host(DesktopLink()));
        fs::remove(Host(StartMenuLink()));
        CloseWizard(m_frame);
        m_frame = NULL;
    }
}

TEST_F(Install, InstallingAgainReplacesAnOlderLongerProgram)
{
    m_prefix.MakeFolder(ProductFolder);
    Write(ProgramFile, std::string(Payload().size() + 4096, 'x'));
    Write(DesktopLink(), "stale");

    RunWith(true, false);

    EXPECT_EQ(std::string(FolderExists) + FileCopied + DesktopLinked + InstallDone,
              InstallLog());
    ExpectGauge(3, 3);
    EXPECT_TRUE(Read(ProgramFile) == Payload()) << "program file differs";
    ExpectLink(DesktopLink(), DesktopDescription);
}

TEST_F(Install, IntoTheRootOfADrive)
{
    GoToOptions();
    AnswerBrowse(wxID_OK, "c:\\");
    Browse();
    Next();
    ASSERT_EQ(6, m_frame->m_page);

    EXPECT_EQ(std::string(FolderCreated) + FileCopied + DesktopLinked + InstallDone,
              InstallLog());
    EXPECT_TRUE(Read("c:\\VELDRIX-103\\VELDRIX-103.exe") == Payload());

    // The shortcut is handed paths with a doubled separator: the shell
    // stores its target as a full path, the folder and icon as given.
    ExpectLink(DesktopLink(), DesktopDescription,
               "C:\\VELDRIX-103\\VELDRIX-103.exe",
               "c:\\\\VELDRIX-103\\VELDRIX-103.exe", "c:\\\\VELDRIX-103");
}

class InstallWithoutStartMenu : public Road
{
protected:
    InstallWithoutStartMenu()
        : Road(TempPrefix::PROGRAM_FILES | TempPrefix::DESKTOP)
    {
    }
};

TEST_F(InstallWithoutStartMenu, CostsOnlyItsLink)
{
    GoToOptions();
    Click(m_frame->m_startMenuCheck);
    Next();
    ASSERT_EQ(6, m_frame->m_page);

    EXPECT_EQ(std::string(FolderCreated) + FileCopied + DesktopLinked + InstallDone,
              InstallLog());
    EXPECT_EQ(4, m_frame->m_installGauge->GetValue());
    EXPECT_FALSE(IsFile("c:\\VELDRIX(103).lnk"));
}


// A link the shell cannot save, with a folder standing in its place: that
// link is neither made nor logged, its step still counts on the gauge, and
// the program and the other link are installed as usual.
class InstallWithABlockedLink : public Install,
                                public testing::WithParamInterface<bool>
{
};

TEST_P(InstallWithABlockedLink, LogsOnlyTheLinkItMade)
{
    const bool desktopBlocked = GetParam();
    const std::string blocked = desktopBlocked ? DesktopLink() : StartMenuLink();
    m_prefix.MakeFolder(blocked);

    RunWith(true, true);

    EXPECT_EQ(std::string(FolderCreated) + FileCopied
                  + (desktopBlocked ? "" : DesktopLinked)
                  + (desktopBlocked ? StartMenuLinked : "") + InstallDone,
              InstallLog());
    ExpectGauge(4, 4);
    EXPECT_TRUE(Read(ProgramFile) == Payload()) << "program file differs";
    EXPECT_TRUE(IsFolder(blocked) && fs::is_empty(OnDisk(blocked)))
        << "something was written in the link's place";
    if ( desktopBlocked )
        ExpectLink(StartMenuLink(), StartMenuDescription);
    else
        ExpectLink(DesktopLink(), DesktopDescription);

    Next();
    ExpectView(8, false, false, "Beeindigen");
}

INSTANTIATE_TEST_SUITE_P(Links, InstallWithABlockedLink, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "Desktop" : "StartMenu"); });
