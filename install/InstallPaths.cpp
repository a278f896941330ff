#include "InstallPaths.h"

const char DefaultBaseFolder[] = "c:\\Program Files";

wxString ProductFolder(const wxString& base)
{
    return base + "\\VELDRIX-103";
}

wxString ProgramFile(const wxString& base)
{
    return ProductFolder(base) + "\\VELDRIX-103.exe";
}

wxString WrittenProgramFile(const wxString& base)
{
    wxString trimmed = base;
    if ( trimmed.EndsWith("\\") )
        trimmed.RemoveLast();
    return ProgramFile(trimmed);
}

wxString SettingsFile(const wxString& base)
{
    return ProductFolder(base) + "\\VELDRIX-103.txt";
}

wxString LinkFile(const wxString& folder)
{
    return folder + "\\VELDRIX(103).lnk";
}
