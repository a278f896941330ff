// Mapping between the installer's Windows paths and host paths, the way
// Wine maps them.
#include "WinePaths.h"

#include "CodePage.h"
#include "WinShell.h"

#include <wx/wxcrt.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{

// Nothing can exist below /dev/null, and nothing can be made there: where
// a drive without a dosdevices entry, or a name Windows refuses, leads.
const char NO_DRIVE_FOLDER[] = "/dev/null";

const char WINDOWS_SEPARATORS[] = "\\/";
const char HOST_SEPARATORS[] = "/";

bool HasDriveLetter(const wxString& path)
{
    if ( path.length() < 2 || path[1] != ':' )
        return false;
    const wxUniChar c = path[0];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char LowerDrive(const wxString& path)
{
    return static_cast<char>(wxTolower(path[0]));
}

// The names between separators, as Windows reads a path: empty names
// (doubled or trailing separators) and "." are dropped, and ".." takes back
// the name before it but never climbs above the root.
std::vector<wxString> Split(const wxString& path, const char* separators)
{
    std::vector<wxString> parts;
    wxString part;
    const auto endPart = [&parts, &part]
    {
        if ( part == ".." )
        {
            if ( !parts.empty() )
                parts.pop_back();
        }
        else if ( !part.empty() && part != "." )
        {
            parts.push_back(part);
        }
        part.clear();
    };
    for ( wxUniChar c : path )
    {
        if ( c.IsAscii() && std::strchr(separators, static_cast<char>(c)) )
            endPart();
        else
            part += c;
    }
    endPart();
    return parts;
}

// A character that no Windows file name holds.
bool IsRefused(wxUniChar c)
{
    return c < 0x20
           || (c.IsAscii() && std::strchr("<>:\"|?*", static_cast<char>(c)));
}

bool HasRefusedCharacter(const wxString& name)
{
    for ( wxUniChar c : name )
    {
        if ( IsRefused(c) )
            return true;
    }
    return false;
}

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, with or without an
// extension, name devices rather than files on Windows.
bool IsDeviceName(const wxString& name)
{
    const wxString base = name.BeforeFirst('.').Upper();
    if ( base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" )
        return true;
    return base.length() == 4 && (base.StartsWith("COM") || base.StartsWith("LPT"))
           && base[3] >= '1' && base[3] <= '9';
}

// A host name that a Windows path holds as it is. Windows drops a trailing
// dot or blank, so such a name would stand for another one; a name that is
// not UTF-8 has no Windows spelling at all.
bool IsWindowsName(const wxString& name)
{
    const std::string bytes = codepage::HostName(name);
    return !HasRefusedCharacter(name) && name.Find('\\') == wxNOT_FOUND
           && !name.EndsWith(".") && !name.EndsWith(" ") && !IsDeviceName(name)
           && !wxString::FromUTF8(bytes.data(), bytes.size()).empty();
}

// parts[first] to parts[last - 1], with separator between them.
wxString Join(const std::vector<wxString>& parts, std::size_t first,
              std::size_t last, const wxString& separator)
{
    wxString joined;
    for ( std::size_t i = first; i < last; ++i )
    {
        if ( i > first )
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

wxString EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? FromAnsi(value) : wxString();
}

// Where Wine looks for the default prefix.
wxString HomeFolder()
{
    const wxString home = EnvironmentValue("HOME");
    if ( !home.empty() )
        return home;
    if ( const passwd* pw = getpwuid(getuid()) )
        return FromAnsi(pw->pw_dir);
    return wxString();
}

wxString CurrentFolder()
{
    char folder[PATH_MAX];
    return getcwd(folder, sizeof(folder)) ? FromAnsi(folder) : wxString("/");
}

wxString DosDevice(char letter)
{
    return wine::Prefix() + "/dosdevices/" + wxString(letter) + ":";
}

bool Stat(const wxString& hostPath, struct stat& info)
{
    return stat(codepage::HostName(hostPath).c_str(), &info) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

struct DriveRoot
{
    char letter;
    struct stat info;
};

// Every drive of the prefix whose folder exists, in letter order.
std::vector<DriveRoot> DriveRoots()
{
    std::vector<DriveRoot> roots;
    for ( char letter = 'a'; letter <= 'z'; ++letter )
    {
        DriveRoot root;
        root.letter = letter;
        if ( Stat(DosDevice(letter), root.info) && S_ISDIR(root.info.st_mode) )
            roots.push_back(root);
    }
    return roots;
}

// The drive whose folder is the same directory as hostFolder, or 0.
char DriveOf(const wxString& hostFolder, const std::vector<DriveRoot>& roots)
{
    struct stat info;
    if ( !Stat(hostFolder, info) )
        return 0;
    for ( const DriveRoot& root : roots )
    {
        if ( SameFile(info, root.info) )
            return root.letter;
    }
    return 0;
}

wxString DrivePathOf(char letter, const std::vector<wxString>& parts,
                     std::size_t first)
{
    return wxString(static_cast<char>(wxToupper(letter))) + ":\\"
           + Join(parts, first, parts.size(), "\\");
}

// The Windows path Wine shows for a host path: the deepest folder on the
// way that is the folder of a drive decides the drive (else Z:), and the
// names after it follow. With strict, false when one of those names cannot
// be held by a Windows path.
bool HostToDrivePath(const wxString& hostPath, bool strict, wxString& windowsPath)
{
    const wxString absolute =
        hostPath.StartsWith("/") ? hostPath : CurrentFolder() + "/" + hostPath;
    const std::vector<wxString> parts = Split(absolute, HOST_SEPARATORS);
    const std::vector<DriveRoot> roots = DriveRoots();

    char letter = 0;
    std::size_t depth = parts.size() + 1;
    while ( letter == 0 && depth-- > 0 )
        letter = DriveOf("/" + Join(parts, 0, depth, "/"), roots);
    if ( letter == 0 )
    {
        letter = 'z';
        depth = 0;
    }

    for ( std::size_t i = depth; strict && i < parts.size(); ++i )
    {
        if ( !IsWindowsName(parts[i]) )
            return false;
    }
    windowsPath = DrivePathOf(letter, parts, depth);
    return true;
}

} // namespace

namespace wine
{

wxString Prefix()
{
    const wxString prefix = EnvironmentValue("WINEPREFIX");
    if ( !prefix.empty() )
        return prefix;
    return HomeFolder() + "/.wine";
}

wxString DrivePath(const wxString& path)
{
    if ( HasDriveLetter(path) )
        return DrivePathOf(LowerDrive(path), Split(path.Mid(2), WINDOWS_SEPARATORS), 0);

    // Taken as a host path with Windows separators.
    wxString host = path;
    host.Replace("\\", "/");
    wxString windowsPath;
    HostToDrivePath(host, false, windowsPath);
    return windowsPath;
}

bool IsDirectory(const wxString& hostPath)
{
    struct stat info;
    return Stat(hostPath, info) && S_ISDIR(info.st_mode);
}

} // namespace wine

wxString HostPath(const wxString& path)
{
    if ( !HasDriveLetter(path) )
    {
        wxString host = path;
        host.Replace("\\", "/");
        return host;
    }

    const char letter = LowerDrive(path);
    const std::vector<wxString> parts = Split(path.Mid(2), WINDOWS_SEPARATORS);
    wxString drive = DosDevice(letter);
    struct stat info;
    if ( lstat(codepage::HostName(drive).c_str(), &info) != 0
         || HasRefusedCharacter(Join(parts, 0, parts.size(), "")) )
        drive = wxString(NO_DRIVE_FOLDER) + "/" + wxString(letter) + ":";

    // Through the dosdevices link itself, so that the file system resolves
    // it as it does for Wine.
    return drive + "/" + Join(parts, 0, parts.size(), "/");
}

bool WindowsPath(const wxString& folder, wxString& windowsPath)
{
    if ( HasDriveLetter(folder) )
    {
        windowsPath = folder;
        return true;
    }
    return HostToDrivePath(folder, true, windowsPath);
}
