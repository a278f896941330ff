// Reading links back through the platform's own shell link (Windows).
#include "LinkReader.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

namespace
{

typedef HRESULT (STDMETHODCALLTYPE IShellLinkA::*StringGetter)(LPSTR, int);

std::string Get(IShellLinkA* link, StringGetter getter)
{
    char text[INFOTIPSIZE] = "";
    (link->*getter)(text, sizeof(text));
    return text;
}

void ReadFields(IShellLinkA* link, LinkFields& fields)
{
    char text[INFOTIPSIZE] = "";
    link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    fields.localPath = text;
    fields.description = Get(link, &IShellLinkA::GetDescription);
    fields.workingDirectory = Get(link, &IShellLinkA::GetWorkingDirectory);
    fields.arguments = Get(link, &IShellLinkA::GetArguments);

    text[0] = '\0';
    fields.iconIndex = 0;
    link->GetIconLocation(text, sizeof(text), &fields.iconIndex);
    fields.iconLocation = text;

    fields.showCommand = 0;
    link->GetShowCmd(&fields.showCommand);
}

} // namespace

bool ReadLink(const std::string& hostPath, LinkFields& fields, std::string& error)
{
    IShellLinkA* link = nullptr;
    if ( FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link))) )
    {
        error = "no shell link object";
        return false;
    }

    IPersistFile* file = nullptr;
    WCHAR wide[MAX_PATH];
    bool loaded = false;
    if ( SUCCEEDED(link->QueryInterface(IID_IPersistFile,
                                        reinterpret_cast<void**>(&file))) )
    {
        loaded = MultiByteToWideChar(CP_ACP, 0, hostPath.c_str(), -1, wide,
                                     MAX_PATH) != 0
                 && SUCCEEDED(file->Load(wide, STGM_READ));
        file->Release();
    }
    if ( loaded )
        ReadFields(link, fields);
    else
        error = "the shell cannot load " + hostPath;
    link->Release();
    return loaded;
}
