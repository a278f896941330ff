// The install run: folder, program file and shortcuts on disk, the log and
// the gauge.
#include "Road.h"

#include "LinkReader.h"

#include <wx/checkbox.h>
#include <wx/gauge.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace wxtest;

namespace
{

// Nothing but what the install makes is left in the product folder.
std::vector<std::string> FolderContent(const std::string& hostFolder)
{
    std::vector<std::string> names;
    for ( const fs::directory_entry& entry :
          fs::directory_iterator(hostFolder) )
        names.push_back(entry.path().filename().string());
    return names;
}

} // namespace

class Install : public Road
{
protected:
    // Options as asked, then Next to run the install.
    void RunWith(bool desktop, bool startMenu)
    {
        GoToOptions();
        if ( m_frame->m_desktopCheck->GetValue() != desktop )
            Click(m_frame->m_desktopCheck);
        if ( m_frame->m_startMenuCheck->GetValue() != startMenu )
            Click(m_frame->m_startMenuCheck);
        Next();
        ASSERT_EQ(6, m_frame->m_page);
    }

    void ExpectGauge(int value, int range)
    {
        EXPECT_EQ(range, m_frame->m_installGauge->GetRange());
        EXPECT_EQ(value, m_frame->m_installGauge->GetValue());
    }

    // A link as the install writes it: the program, with its own icon,
    // started in the product folder. The stored target is the full path
    // the shell makes of the program path it was given.
    void ExpectLink(const std::string& link, const std::string& description,
                    const std::string& target, const std::string& program,
                    const std::string& folder)
    {
        LinkFields fields;
        std::string error;
        ASSERT_TRUE(ReadLink(Host(link), fields, error)) << link << ": "
                                                         << error;
        EXPECT_EQ(target, fields.localPath);
        EXPECT_EQ(description, fields.description);
        EXPECT_EQ(folder, fields.workingDirectory);
        EXPECT_EQ("", fields.arguments);
        EXPECT_EQ(program, fields.iconLocation);
        EXPECT_EQ(0, fields.iconIndex);
        EXPECT_EQ(1, StoredShowCommand(Host(link)));
    }

    void ExpectLink(const std::string& link, const std::string& description)
    {
        ExpectLink(link, description,
                   "C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe",
                   ProgramFile, ProductFolder);
    }
};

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
    ExpectLink(DesktopLink(), "Software for VELDRIX 2-axis inclinometer");
    ExpectLink(StartMenuLink(), "VELDRIX");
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
    ExpectLink(DesktopLink(), "Software for VELDRIX 2-axis inclinometer");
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
    ExpectLink(DesktopLink(), "Software for VELDRIX 2-axis inclinometer",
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

