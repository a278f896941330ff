// The mapping between the installer's Windows paths and host paths: drive
// paths lead through the prefix's dosdevices, host paths stay as they are,
// and a link target is shown with the drive Wine would give it.
#include "TempPrefix.h"
#include "WinShell.h"
#include "WinePaths.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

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
        return _mkdir(HostPath(wxString::FromUTF8(path)).mb_str());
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
        EXPECT_EQ(pc.expected, wine::DrivePath(wxString::FromUTF8(pc.input))) << pc.input;
}

TEST_F(WinePathsTest, LinkTargetWithoutDriveZ)
{
    fs::remove(Device("z:"));
    EXPECT_EQ("Z:" + Backslashed(m_prefix.Home()) + "\\x.exe",
              wine::DrivePath(wxString::FromUTF8(m_prefix.Home() + "/x.exe")));
    EXPECT_EQ("C:\\x.exe",
              wine::DrivePath(wxString::FromUTF8(m_prefix.DriveC() + "/x.exe")));
}

} // namespace
