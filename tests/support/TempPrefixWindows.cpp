// The install's folders made afresh for one test, on drive C: of a
// throw-away Wine prefix (Windows).
#include "TempPrefix.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const char ROOT[] = "C:\\";
const char PROGRAM_FILES_PATH[] = "C:\\Program Files";

// Set by tools/wine-session.sh, whose prefix is removed after the run.
const char THROW_AWAY_MARK[] = "WINE_SESSION_DIR";

// The shell's answer, whether or not the folder exists now.
std::string ShellFolder(int csidl)
{
    char path[MAX_PATH] = "";
    if ( FAILED(SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_DONT_VERIFY, nullptr,
                                 SHGFP_TYPE_CURRENT, path)) )
        throw std::runtime_error("the shell does not name folder " + std::to_string(csidl));
    return path;
}

std::string MakeTemporaryFolder(const std::string& part)
{
    for ( unsigned n = GetTickCount() ^ GetCurrentProcessId(); ; ++n )
    {
        const std::string folder =
            ROOT + ("insveldrix-" + part + std::to_string(n % 1000000));
        if ( CreateDirectoryA(folder.c_str(), nullptr) )
            return folder;
        if ( GetLastError() != ERROR_ALREADY_EXISTS )
            throw std::runtime_error("cannot make " + folder);
    }
}

// Wide names: a test may leave a name that the ANSI code page cannot hold.
std::set<std::wstring> RootEntries()
{
    std::set<std::wstring> names;
    for ( const fs::directory_entry& entry : fs::directory_iterator(ROOT) )
        names.insert(entry.path().filename().wstring());
    return names;
}

} // namespace

struct TempPrefix::Saved
{
    // The shell's folders that were there: where each is, where it waits.
    std::vector<std::pair<std::string, std::string>> setAside;
    // What stood at the root of the drive before the test.
    std::set<std::wstring> rootEntries = RootEntries();

    // Removes what the test left in the folders and at the root of the
    // drive, and puts the folders that were there back. A folder that
    // cannot go back stays where it waits, in home.
    void PutBack(const std::string& home) const
    {
        std::error_code ignored;
        for ( const std::string& path : OwnFolders() )
            fs::remove_all(path, ignored);
        bool allBack = true;
        for ( const auto& saved : setAside )
            allBack = MoveFileA(saved.second.c_str(), saved.first.c_str()) && allBack;

        for ( const std::wstring& name : RootEntries() )
        {
            if ( rootEntries.count(name) == 0 )
                fs::remove_all(fs::path(ROOT) / name, ignored);
        }
        if ( allBack )
            fs::remove_all(home, ignored);
    }

    static std::vector<std::string> OwnFolders()
    {
        return { PROGRAM_FILES_PATH, DesktopPath(), StartMenuPath() };
    }
};

TempPrefix::TempPrefix(int folders, const std::string& name)
{
    if ( std::getenv(THROW_AWAY_MARK) == nullptr )
        throw std::runtime_error("these tests rearrange drive C: and run only in a "
                                 "throw-away Wine prefix (tools/wine-session.sh)");

    m_home = MakeTemporaryFolder(name);
    m_saved.reset(new Saved);
    try
    {
        const int asked[] = { PROGRAM_FILES, DESKTOP, START_MENU };
        const std::vector<std::string> paths = Saved::OwnFolders();
        for ( std::size_t i = 0; i < paths.size(); ++i )
        {
            const std::string& path = paths[i];
            if ( GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES )
            {
                const std::string aside = m_home + "\\" + std::to_string(i);
                if ( !MoveFileA(path.c_str(), aside.c_str()) )
                    throw std::runtime_error("cannot set " + path + " aside");
                m_saved->setAside.emplace_back(path, aside);
            }
            if ( folders & asked[i] )
                MakeFolder(path);
        }
    }
    catch ( ... )
    {
        m_saved->PutBack(m_home);
        throw;
    }
}

TempPrefix::~TempPrefix()
{
    m_saved->PutBack(m_home);
}

std::string TempPrefix::LoginName()
{
    char name[256] = "";
    DWORD size = sizeof(name);
    return GetUserNameA(name, &size) ? name : "";
}

std::string TempPrefix::DesktopPath()
{
    return ShellFolder(CSIDL_DESKTOPDIRECTORY);
}

std::string TempPrefix::StartMenuPath()
{
    return ShellFolder(CSIDL_STARTMENU);
}

std::string TempPrefix::Host(const std::string& windowsPath) const
{
    CheckOnDriveC(windowsPath);
    return windowsPath;
}
