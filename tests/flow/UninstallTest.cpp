// The uninstall run: what it removes from the fixed places, the log and
// the gauge.
#include "Road.h"

#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>

using namespace wxtest;

namespace
{

const char ProgramRemoved[] = "File VELDRIX-103.exe removed \r\n";
const char ConfigurationRemoved[] = "File VELDRIX-103.txt removed \r\n";
const char FolderRemoved[] = "Directory VELDRIX-103 removed \r\n";
const char Done[] = "\r\n Verwijdering voltooid !\r\n";

std::string LinkRemoved(const std::string& link)
{
    return "File " + link + " removed !\r\n";
}

} // namespace

class Uninstall : public Road
{
protected:
    void Run()
    {
        Click(m_frame->m_uninstallRadio);
        Next();
        Next();
        ASSERT_EQ(7, m_frame->m_page);
        EXPECT_EQ(4, m_frame->m_uninstallGauge->GetRange());
        EXPECT_EQ(4, m_frame->m_uninstallGauge->GetValue());
    }

    void Install(bool configuration, bool desktopLink, bool startMenuLink)
    {
        m_prefix.MakeFolder(ProductFolder);
        Write(ProgramFile, "program");
        if ( configuration )
            Write(ConfigurationFile, "settings");
        if ( desktopLink )
            Write(DesktopLink(), "link");
        if ( startMenuLink )
            Write(StartMenuLink(), "link");
    }
};

TEST_F(Uninstall, RemovesWhatTheInstallMade)
{
    // A real install first, through a wizard of its own.
    GoToOptions();
    Click(m_frame->m_startMenuCheck);
    Next();
    ASSERT_TRUE(IsFile(ProgramFile));
    CloseWizard(m_frame);
    m_frame = StartWizard();

    Run();

    EXPECT_EQ(std::string(ProgramRemoved) + FolderRemoved +
                  LinkRemoved(DesktopLink()) + LinkRemoved(StartMenuLink()) +
                  Done,
              UninstallLog());
    EXPECT_FALSE(IsFolder(ProductFolder));
    EXPECT_FALSE(IsFile(DesktopLink()));
    EXPECT_FALSE(IsFile(StartMenuLink()));
    EXPECT_TRUE(IsFolder("c:\\Program Files"));
    EXPECT_TRUE(IsFolder(TempPrefix::DesktopPath()));
}

TEST_F(Uninstall, RemovesTheConfigurationFileBeforeTheFolder)
{
    Install(true, true, false);
    Run();
    EXPECT_EQ(std::string(ProgramRemoved) + ConfigurationRemoved +
                  FolderRemoved + LinkRemoved(DesktopLink()) + Done,
              UninstallLog());
    EXPECT_FALSE(IsFolder(ProductFolder));
}

TEST_F(Uninstall, KeepsAFolderThatHoldsOtherFiles)
{
    Install(true, false, false);
    Write("c:\\Program Files\\VELDRIX-103\\measurements.csv", "1;2");
    Run();
    EXPECT_EQ(std::string(ProgramRemoved) + ConfigurationRemoved + Done,
              UninstallLog());
    EXPECT_EQ("1;2", Read("c:\\Program Files\\VELDRIX-103\\measurements.csv"));
}

TEST_F(Uninstall, RemovesALoneStartMenuLink)
{
    Write(StartMenuLink(), "link");
    Run();
    EXPECT_EQ(LinkRemoved(StartMenuLink()) + Done, UninstallLog());
    EXPECT_FALSE(IsFile(StartMenuLink()));
}

TEST_F(Uninstall, WithNothingInstalledOnlyCloses)
{
    Run();
    EXPECT_EQ(Done, UninstallLog());
}

TEST_F(Uninstall, AFileNamedLikeTheProductFolderIsLeftAlone)
{
    Write(ProductFolder, "not a folder");
    Write(DesktopLink(), "link");
    Run();
    EXPECT_EQ(LinkRemoved(DesktopLink()) + Done, UninstallLog());
    EXPECT_EQ("not a folder", Read(ProductFolder));
}

TEST_F(Uninstall, LeavesAnInstallUnderAnotherBaseFolder)
{
    m_prefix.MakeFolder("c:\\Apps\\VELDRIX-103");
    Write("c:\\Apps\\VELDRIX-103\\VELDRIX-103.exe", "program");
    Write(DesktopLink(), "link");
    Run();
    EXPECT_EQ(LinkRemoved(DesktopLink()) + Done, UninstallLog());
    EXPECT_TRUE(IsFile("c:\\Apps\\VELDRIX-103\\VELDRIX-103.exe"));
}
