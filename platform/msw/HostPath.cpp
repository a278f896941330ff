// On Windows the installer's paths are already the host's.
#include "WinShell.h"

wxString HostPath(const wxString& path)
{
    return path;
}
