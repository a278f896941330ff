// Mapping between the installer's Windows paths and host paths, the way
// Wine maps them.
#include "WinePaths.h"
#include "WinShell.h"

#include <wx/filefn.h>
#include <wx/utils.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <vector>

namespace
{

// Nothing can exist below /dev/null, and nothing can be made there: where
// a drive without a dosdevices entry leads.
const char NO_DRIVE_FOLDER[] = "/dev/null";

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

// Components between separators ('\' or '/'); empty ones (doubled or
// trailing separators) are dropped, as Windows drops them.
std::vector<wxString> Components(const wxString& path)
{
    std::vector<wxString> parts;
    wxString part;
    for ( wxUniChar c : path )
    {
        if ( c == '\\' || c == '/' )
        {
            if ( !part.empty() )
                parts.push_back(part);
            part.clear();
        }
        else
        {
            part += c;
        }
    }
    if ( !part.empty() )
        parts.push_back(part);
    return parts;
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

wxString DosDevice(char letter)
{
    return wine::Prefix() + "/dosdevices/" + wxString(letter) + ":";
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
        if ( stat(DosDevice(letter).fn_str(), &root.info) == 0
             && S_ISDIR(root.info.st_mode) )
            roots.push_back(root);
    }
    return roots;
}

// The drive whose folder is the same directory as hostFolder, or 0.
char DriveOf(const wxString& hostFolder, const std::vector<DriveRoot>& roots)
{
    struct stat info;
    if ( stat(hostFolder.fn_str(), &info) != 0 )
        return 0;
    for ( const DriveRoot& root : roots )
    {
        if ( SameFile(info, root.info) )
            return root.letter;
    }
    return 0;
}

std::string DrivePathOf(char letter, const std::vector<wxString>& parts,
                        std::size_t first)
{
    const wxString path = wxString(static_cast<char>(wxToupper(letter)))
                          + ":\\" + Join(parts, first, parts.size(), "\\");
    return path.utf8_string();
}

// The deepest folder on the way to the host path that is the folder of a
// drive decides the drive; the rest of the path follows it as it was given.
std::string HostToDrivePath(const wxString& hostPath)
{
    wxString absolute = hostPath;
    absolute.Replace("\\", "/");
    if ( !absolute.StartsWith("/") )
        absolute = wxGetCwd() + "/" + absolute;

    const std::vector<wxString> parts = Components(absolute);
    const std::vector<DriveRoot> roots = DriveRoots();
    for ( std::size_t depth = parts.size() + 1; depth-- > 0; )
    {
        const char letter = DriveOf("/" + Join(parts, 0, depth, "/"), roots);
        if ( letter != 0 )
            return DrivePathOf(letter, parts, depth);
    }
    return DrivePathOf('z', parts, 0);
}

} // namespace

namespace wine
{

wxString Prefix()
{
    wxString prefix;
    if ( wxGetEnv("WINEPREFIX", &prefix) && !prefix.empty() )
        return prefix;
    return wxGetHomeDir() + "/.wine";
}

std::string DrivePath(const wxString& path)
{
    if ( !HasDriveLetter(path) )
        return HostToDrivePath(path);
    return DrivePathOf(LowerDrive(path), Components(path.Mid(2)), 0);
}

bool IsDirectory(const wxString& hostPath)
{
    struct stat info;
    return stat(hostPath.fn_str(), &info) == 0 && S_ISDIR(info.st_mode);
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
    wxString drive = DosDevice(letter);
    struct stat info;
    if ( lstat(drive.fn_str(), &info) != 0 )
        drive = wxString(NO_DRIVE_FOLDER) + "/" + wxString(letter) + ":";

    // Through the dosdevices link itself, so that the file system resolves
    // it as it does for Wine.
    const std::vector<wxString> parts = Components(path.Mid(2));
    return drive + "/" + Join(parts, 0, parts.size(), "/");
}
