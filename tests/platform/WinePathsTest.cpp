// The mapping between the installer's Windows paths and host paths: drive
// paths lead through the prefix's dosdevices, host paths stay as they are,
// and a link target is shown with the drive Wine would give it.
#include "TempPrefix.h"
#include "WinShell.h"
#include "WinePaths.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{

struct PathCase
{
    std::string input;
    std::string expected;
};

class WinePathsTest : public testing::Test
{
protected:
    std::string Device(const std::string& drive) const
    {
        return m_prefix.Prefix() + "/dosdevices/" + drive;
    }

    static std::string Host(const std::string& path)
    {
        return HostPath(wxString::FromUTF8(path)).utf8_string();
    }

    static int MakeFolder(const std::string& path)
    {
        std::string ansi;
        EXPECT_TRUE(ToAnsi(HostPath(wxString::FromUTF8(path)), ansi)) << path;
        return _mkdir(ansi.c_str());
    }

    // Host path with backslashes, as it shows after a drive letter.
    static std::string Backslashed(std::string path)
    {
        for ( char& c : path )
            if ( c == '/' )
                c = '\\';
        return path;
    }

    TempPrefix m_prefix;
};

TEST_F(WinePathsTest, DrivePathsLeadThroughDosdevices)
{
    const std::string c = Device("c:");
    const PathCase cases[] = {
        { "c:\\Program Files", c + "/Program Files" },
        { "C:\\Program Files", c + "/Program Files" },
        { "c:\\Program Files\\\\VELDRIX-103", c + "/Program Files/VELDRIX-103" },
        { "c:\\Program Files\\VELDRIX-103\\", c + "/Program Files/VELDRIX-103" },
        { "c:/Program Files\\VELDRIX-103", c + "/Program Files/VELDRIX-103" },
        { "c:\\", c + "/" },
        { "C:", c + "/" },
        { "z:\\tmp", Device("z:") + "/tmp" },
        // Windows stops at the root of the drive.
        { "c:\\..\\..\\..\\x", c + "/x" },
        { "c:\\a\\.\\b\\..\\c", c + "/a/c" },
    };
    for ( const PathCase& pc : cases )
        EXPECT_EQ(pc.expected, Host(pc.input)) << pc.input;
}

TEST_F(WinePathsTest, HostPathsStayAsTheyAre)
{
    const PathCase cases[] = {
        { "/srv/base\\VELDRIX-103\\VELDRIX-103.exe", "/srv/base/VELDRIX-103/VELDRIX-103.exe" },
        { "/srv/base/\\VELDRIX-103", "/srv/base//VELDRIX-103" },
        { "/", "/" },
        { "", "" },
        { "\\VELDRIX(103).lnk", "/VELDRIX(103).lnk" },
    };
    for ( const PathCase& pc : cases )
        EXPECT_EQ(pc.expected, Host(pc.input)) << pc.input;
}

// What the file functions see through the mapping is the prefix's drive_c.
TEST_F(WinePathsTest, FilesLandInTheDriveFolder)
{
    EXPECT_TRUE(wxDirExists(HostPath("c:\\Program Files")));
    EXPECT_TRUE(wxDirExists(HostPath("c:\\")));
    EXPECT_FALSE(wxDirExists(HostPath("c:\\Program Files\\VELDRIX-103")));

    ASSERT_EQ(0, MakeFolder("c:\\Program Files\\\\VELDRIX-103"));
    EXPECT_TRUE(fs::is_directory(m_prefix.Host("C:\\Program Files\\VELDRIX-103")));
    EXPECT_EQ(-1, MakeFolder("C:\\Program Files\\VELDRIX-103"));
    EXPECT_EQ(-1, MakeFolder("c:\\Missing\\VELDRIX-103"));

    std::ofstream(Host("C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe")) << "MZ";
    EXPECT_TRUE(fs::is_regular_file(
        m_prefix.Host("C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe")));
}

// Such a path names nothing that exists, and nothing can be made there.
TEST_F(WinePathsTest, DriveWithoutDosdevicesEntry)
{
    for ( const char* path : { "q:", "q:\\", "Q:\\Program Files" } )
    {
        EXPECT_FALSE(wxDirExists(HostPath(path))) << path;
        EXPECT_EQ(-1, MakeFolder(path)) << path;
        EXPECT_FALSE(std::ofstream(Host(std::string(path) + "\\x.lnk")).is_open()) << path;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(Device("q:"))));
}

// Names that Windows refuses lead nowhere, as on Windows, and nothing can be
// made there.
TEST_F(WinePathsTest, RefusedNamesLeadNowhere)
{
    for ( const char* path : { "c:\\a|b", "c:\\Program Files\\a<b", "c:\\a>b",
                               "c:\\a\"b", "c:\\a?", "c:\\a*", "c:\\Program Files\\x:y",
                               "c:\\a\tb" } )
    {
        EXPECT_EQ(0u, Host(path).rfind("/dev/null/", 0)) << path;
        EXPECT_EQ(-1, MakeFolder(path)) << path;
    }
}

// A folder from the folder dialog becomes the path Wine shows for it; one
// that no Windows path can name is refused rather than taken for another.
TEST_F(WinePathsTest, ChosenFoldersAsWineShowsThem)
{
    const std::string home = m_prefix.Home();
    const std::string driveC = m_prefix.DriveC();
    fs::create_directories(home + "/we\\ird/d");
    fs::create_directory_symlink("../../we\\ird/d", Device("d:"));
    const std::string z = "Z:" + Backslashed(home);

    const struct
    {
        std::string folder;
        bool named;
        std::string windowsPath;
    } cases[] = {
        { driveC + "/Program Files", true, "C:\\Program Files" },
        { driveC, true, "C:\\" },
        { driveC + "/caf\u00e9", true, "C:\\caf\u00e9" },
        { home + "/\u5b89\u88c5", true, z + "\\\u5b89\u88c5" },
        // Only the names after the drive's folder are Windows names.
        { home + "/we\\ird/d/x", true, "D:\\x" },
        { "d:\\Elsewhere", true, "d:\\Elsewhere" },
        { home + "/a\\b", false, "" },
        { home + "/a|b", false, "" },
        { home + "/a:b", false, "" },
        { home + "/dot.", false, "" },
        { home + "/blank ", false, "" },
        { home + "/nul", false, "" },
        { home + "/COM1.txt", false, "" },
        { home + "/not-utf8-\xff", false, "" },
    };
    for ( const auto& c : cases )
    {
        wxString windowsPath = "unchanged";
        EXPECT_EQ(c.named, WindowsPath(FromAnsi(c.folder.c_str()), windowsPath)) << c.folder;
        EXPECT_EQ(c.named ? c.windowsPath : "unchanged", windowsPath.utf8_string()) << c.folder;
    }
}

// The prefix and the home folder are the host's bytes, whatever the locale.
TEST(WinePrefix, NamesThatAreNotAscii)
{
    const std::string locale = setlocale(LC_ALL, nullptr);
    setlocale(LC_ALL, "C");
    for ( bool prefixSet : { true, false } )
    {
        TempPrefix prefix(TempPrefix::ALL_FOLDERS, "caf\u00e9-\u5b89-");
        if ( !prefixSet )
            unsetenv("WINEPREFIX");

        EXPECT_EQ(prefix.Prefix() + "/dosdevices/c:/Program Files",
                  HostPath("c:\\Program Files").utf8_string());
        EXPECT_TRUE(wine::IsDirectory(HostPath("c:\\Program Files")));
        wxString windowsPath;
        EXPECT_TRUE(WindowsPath(FromAnsi((prefix.DriveC() + "/x").c_str()), windowsPath));
        EXPECT_EQ("C:\\x", windowsPath);
    }
    setlocale(LC_ALL, locale.c_str());
}

// A drive may lead anywhere; the file system follows its link.
TEST_F(WinePathsTest, DriveFolderOutsideThePrefix)
{
    fs::create_directory(m_prefix.Home() + "/elsewhere");
    fs::create_directory_symlink("../../elsewhere", Device("d:"));

    ASSERT_EQ(0, MakeFolder("D:\\VELDRIX-103"));
    EXPECT_TRUE(fs::is_directory(m_prefix.Home() + "/elsewhere/VELDRIX-103"));
}

TEST_F(WinePathsTest, PrefixDefaultsToDotWineInHome)
{
    unsetenv("WINEPREFIX");
    EXPECT_EQ(m_prefix.Home() + "/.wine/dosdevices/c:/Program Files",
              Host("c:\\Program Files"));
    EXPECT_TRUE(wxDirExists(HostPath("c:\\Program Files")));
}

TEST_F(WinePathsTest, LinkTargetShownWithItsDrive)
{
    const std::string driveC = m_prefix.DriveC();
    const std::string home = m_prefix.Home();
    fs::create_directory_symlink(driveC, home + "/c-link");

    const PathCase cases[] = {
        { "c:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe",
          "C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe" },
        { "c:\\Program Files\\\\VELDRIX-103\\VELDRIX-103.exe",
          "C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe" },
        { "d:/apps\\x.exe", "D:\\apps\\x.exe" },
        { "c:\\", "C:\\" },
        { "c:\\a\\..\\..\\x.exe", "C:\\x.exe" },
        // Host paths: the drive whose folder holds them; the target itself
        // need not exist.
        { driveC + "/Program Files/VELDRIX-103/VELDRIX-103.exe",
          "C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe" },
        { driveC + "/apps\\VELDRIX-103\\VELDRIX-103.exe",
          "C:\\apps\\VELDRIX-103\\VELDRIX-103.exe" },
        { Device("c:") + "/x.exe", "C:\\x.exe" },
        { home + "/c-link/x.exe", "C:\\x.exe" },
        { home + "/apps/x.exe", "Z:" + Backslashed(home) + "\\apps\\x.exe" },
        { "/", "Z:\\" },
        // Relative to the current folder, as Windows takes it.
        { "rel\\x.exe", "Z:" + Backslashed(fs::current_path().string()) + "\\rel\\x.exe" },
    };
    for ( const PathCase& pc : cases )
        EXPECT_EQ(pc.expected, wine::DrivePath(wxString::FromUTF8(pc.input)).utf8_string())
            << pc.input;
}

TEST_F(WinePathsTest, LinkTargetWithoutDriveZ)
{
    fs::remove(Device("z:"));
    EXPECT_EQ("Z:" + Backslashed(m_prefix.Home()) + "\\x.exe",
              wine::DrivePath(wxString::FromUTF8(m_prefix.Home() + "/x.exe")).utf8_string());
    EXPECT_EQ("C:\\x.exe",
              wine::DrivePath(wxString::FromUTF8(m_prefix.DriveC() + "/x.exe")).utf8_string());
}

} // namespace
