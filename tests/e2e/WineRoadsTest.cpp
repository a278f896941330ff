// insVELDRIX.exe under Wine, used as a user uses it: both roads through its
// window, what they leave on disk, and the installed program started
// through its Desktop shortcut. Each case runs in a Wine session of its own,
// with a fresh prefix (see CMakeLists.txt).
#include "FileBytes.h"
#include "LinkReader.h"
#include "Product.h"
#include "TempPrefix.h"
#include "Texts.h"
#include "WineWizard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace product;

namespace
{

const int CsidlDesktop = 0;
const int CsidlStartMenu = 11;

// Closing the window ends the program within this time.
const int ExitTimeoutMs = 30000;

std::string Link(int csidl)
{
    const std::string folder = SpecialFolder(csidl);
    return folder.empty() ? std::string() : folder + LinkName;
}

// The finish button closes the window, and the program ends with exit
// code 0.
void Finish(WineWizard& wizard)
{
    wizard.Click("button", FinishLabel[0]);
    EXPECT_EQ(0, wizard.ExitCode(ExitTimeoutMs));
}

// A progress page after its run (with all four steps made): the log and a
// full gauge; then Next to the finished page and Finish.
void ExpectRunThenFinish(WineWizard& wizard, const std::string& log,
                         int finishedPage)
{
    EXPECT_EQ(log, wizard.Only("edit").text);
    EXPECT_EQ("4/4", wizard.Only("progress").state);
    wizard.ClickToPage(NextLabel[0], finishedPage);
    Finish(wizard);
}

// Choice, introduction, licence accepted: the options page.
void GoToOptions(WineWizard& wizard)
{
    wizard.ExpectPage(1);
    EXPECT_EQ("1", wizard.Find("radio", InstallChoiceLabel[0]).state);
    wizard.ClickToPage(NextLabel[0], 2);
    wizard.ClickToPage(NextLabel[0], 4);
    wizard.Choose("check", "");     // the acceptance box has no label
    wizard.ClickToPage(NextLabel[0], 5);
}

// The install road with the default folder and both boxes ticked, to the
// end: the window closes and the program ends with exit code 0.
void Install(WineWizard& wizard)
{
    GoToOptions(wizard);
    EXPECT_EQ(BaseFolder, wizard.Only("edit").text);
    EXPECT_EQ("1", wizard.Find("check", DesktopShortcutLabel[0]).state);
    wizard.Choose("check", StartMenuShortcutLabel[0]);

    wizard.ClickToPage(InstallLabel[0], 6);
    const std::string log =
        std::string(FolderCreated) + FileCopied + DesktopLinked + StartMenuLinked
        + InstallDone;
    ExpectRunThenFinish(wizard, log, 8);
}

void ExpectLink(int csidl, const std::string& description)
{
    SCOPED_TRACE(description);
    const std::string link = Link(csidl);
    ASSERT_FALSE(link.empty()) << "the shell has no folder " << csidl;

    LinkFields fields;
    std::string error;
    ASSERT_TRUE(ReadLink(HostOnDriveC(link), fields, error)) << error;
    EXPECT_EQ(LowerCase(ProgramFile), LowerCase(fields.localPath));
    EXPECT_EQ(description, fields.description);
    EXPECT_EQ(LowerCase(ProductFolder), LowerCase(fields.workingDirectory));
    EXPECT_EQ("", fields.arguments);
    EXPECT_EQ(LowerCase(ProgramFile), LowerCase(fields.iconLocation));
    EXPECT_EQ(0, fields.iconIndex);
    EXPECT_EQ(1, StoredShowCommand(HostOnDriveC(link)));   // SW_SHOWNORMAL
}

// What the install road leaves: the product folder with the program file
// alone, byte for byte the payload, and both links.
void ExpectInstalled()
{
    const std::string folder = HostOnDriveC(ProductFolder);
    ASSERT_TRUE(fs::is_directory(folder));
    std::vector<std::string> files;
    for ( const fs::directory_entry& entry : fs::directory_iterator(folder) )
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(std::vector<std::string>{ "VELDRIX-103.exe" }, files);

    const std::string payload = ReadWholeFile(INSVELDRIX_WINDOWS_PAYLOAD);
    ASSERT_FALSE(payload.empty()) << "no " << INSVELDRIX_WINDOWS_PAYLOAD;
    const std::string installed = ReadWholeFile(HostOnDriveC(ProgramFile));
    EXPECT_EQ(payload.size(), installed.size());
    EXPECT_TRUE(installed == payload)
        << "the program file is not the payload byte for byte";

    ExpectLink(CsidlDesktop, DesktopDescription);
    ExpectLink(CsidlStartMenu, StartMenuDescription);
}

} // namespace

// Also run in a 64-bit prefix, where the exe runs under WoW64 as it does
// for most users.
TEST(WineRoads, InstallThenStartTheProgramThroughItsDesktopLink)
{
    const char* const arch = std::getenv("WINEARCH");
    if ( arch && std::string(arch) == "win64" )
    {
        ASSERT_TRUE(fs::is_directory(HostOnDriveC("C:\\windows\\syswow64")))
            << "not a 64-bit prefix";
    }

    {
        WineWizard wizard;
        Install(wizard);
    }
    ExpectInstalled();

    // Not "start /wait" on the link, which returns at once: the probe loads
    // the link through the shell and waits for the program.
    EXPECT_EQ(0, OpenThroughLink(Link(CsidlDesktop), 60000));
}

TEST(WineRoads, UninstallRemovesProgramFolderAndLinks)
{
    {
        WineWizard wizard;
        wizard.TakePictures(false);
        Install(wizard);
    }
    ASSERT_TRUE(fs::is_regular_file(HostOnDriveC(ProgramFile)));

    const std::string desktopLink = Link(CsidlDesktop);
    const std::string startMenuLink = Link(CsidlStartMenu);
    {
        WineWizard wizard;
        wizard.ExpectPage(1);
        wizard.Choose("radio", UninstallChoiceLabel[0]);
        wizard.ClickToPage(NextLabel[0], 3);
        wizard.ClickToPage(NextLabel[0], 7);
        ExpectRunThenFinish(wizard,
                            std::string(ProgramRemoved) + FolderRemoved
                                + LinkRemoved(desktopLink) + LinkRemoved(startMenuLink)
                                + RemovalDone,
                            10);
    }

    EXPECT_FALSE(fs::exists(HostOnDriveC(ProgramFile)));
    EXPECT_FALSE(fs::exists(HostOnDriveC(ProductFolder)));
    EXPECT_FALSE(fs::exists(HostOnDriveC(desktopLink)));
    EXPECT_FALSE(fs::exists(HostOnDriveC(startMenuLink)));
}

TEST(WineRoads, WithoutADesktopFolderTheInstallStopsOnPage9)
{
    // The prefix's Desktop is a link to the home folder; without it the
    // shell has no Desktop folder at all.
    const std::string desktop = SpecialFolder(CsidlDesktop);
    ASSERT_FALSE(desktop.empty());
    fs::remove_all(HostOnDriveC(desktop));
    ASSERT_EQ("", SpecialFolder(CsidlDesktop));

    WineWizard wizard;
    GoToOptions(wizard);
    wizard.ClickToPage(InstallLabel[0], 9);
    EXPECT_EQ(FolderMissing(""), wizard.Only("edit").text);
    Finish(wizard);

    EXPECT_FALSE(fs::exists(HostOnDriveC(ProductFolder)));
}
