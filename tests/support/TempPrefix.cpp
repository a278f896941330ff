// A temporary Wine-style prefix and home folder for one test (Linux).
#include "TempPrefix.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

const char PROGRAM_FILES_PATH[] = "C:\\Program Files";

std::string MakeTemporaryFolder(const std::string& part)
{
    std::string pattern =
        (fs::temp_directory_path() / ("insveldrix-" + part + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if ( mkdtemp(name.data()) == nullptr )
        throw std::runtime_error("cannot make a temporary folder");
    return name.data();
}

struct SavedVariable
{
    bool set;
    std::string value;
};

SavedVariable Save(const char* name)
{
    const char* value = std::getenv(name);
    return SavedVariable{ value != nullptr, value ? value : "" };
}

void Restore(const char* name, const SavedVariable& saved)
{
    if ( saved.set )
        setenv(name, saved.value.c_str(), 1);
    else
        unsetenv(name);
}

} // namespace

struct TempPrefix::Saved
{
    SavedVariable home = Save("HOME");
    SavedVariable prefix = Save("WINEPREFIX");
};

TempPrefix::TempPrefix(int folders, const std::string& name)
    : m_home(MakeTemporaryFolder(name)),
      m_saved(new Saved)
{
    setenv("HOME", m_home.c_str(), 1);
    setenv("WINEPREFIX", Prefix().c_str(), 1);

    fs::create_directories(DriveC());
    fs::create_directories(Prefix() + "/dosdevices");
    fs::create_directory_symlink("../drive_c", Prefix() + "/dosdevices/c:");
    fs::create_directory_symlink("/", Prefix() + "/dosdevices/z:");

    if ( folders & PROGRAM_FILES )
        MakeFolder(PROGRAM_FILES_PATH);
    if ( folders & DESKTOP )
        MakeFolder(DesktopPath());
    if ( folders & START_MENU )
        MakeFolder(StartMenuPath());
}

TempPrefix::~TempPrefix()
{
    Restore("HOME", m_saved->home);
    Restore("WINEPREFIX", m_saved->prefix);
    std::error_code ignored;
    fs::remove_all(m_home, ignored);
}

std::string TempPrefix::LoginName()
{
    if ( const passwd* pw = getpwuid(geteuid()) )
        return pw->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::string TempPrefix::DesktopPath()
{
    return "C:\\users\\" + LoginName() + "\\Desktop";
}

std::string TempPrefix::StartMenuPath()
{
    return "C:\\users\\" + LoginName()
           + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu";
}

std::string TempPrefix::Prefix() const
{
    return m_home + "/.wine";
}

std::string TempPrefix::DriveC() const
{
    return Prefix() + "/drive_c";
}

std::string TempPrefix::Host(const std::string& windowsPath) const
{
    return HostOnDriveC(Prefix(), windowsPath);
}
