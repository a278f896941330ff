// On Windows the installer's paths are already the host's, and the folder
// dialog answers with Windows paths.
#include "WinShell.h"

wxString HostPath(const wxString& path)
{
    return path;
}

bool WindowsPath(const wxString& folder, wxString& windowsPath)
{
    windowsPath = folder;
    return true;
}
