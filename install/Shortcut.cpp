// The shell-link writer: one link object per call, set up and saved, with
// nothing left over afterwards.
#include "Shortcut.h"

namespace
{

bool IsEmpty(const char* s)
{
    return s == nullptr || *s == '\0';
}

bool ArgumentsValid(const char* target, const char* arguments,
                    const char* linkFile, const char* description,
                    int showCommand, const char* workingDirectory,
                    const char* iconFile, int iconIndex)
{
    return !IsEmpty(target) && !IsEmpty(linkFile)
           && arguments != nullptr && description != nullptr
           && workingDirectory != nullptr && iconFile != nullptr
           && showCommand >= 0 && iconIndex >= 0;
}

// Sets what was given; the setters' results are not looked at, a property
// that cannot be set is simply missing from the link.
void SetProperties(IShellLinkA* link, const char* target,
                   const char* arguments, const char* description,
                   int showCommand, const char* workingDirectory,
                   const char* iconFile, int iconIndex)
{
    link->SetPath(target);
    link->SetArguments(arguments);
    if ( *description != '\0' )
        link->SetDescription(description);
    if ( showCommand > 0 )
        link->SetShowCmd(showCommand);
    if ( *workingDirectory != '\0' )
        link->SetWorkingDirectory(workingDirectory);
    if ( *iconFile != '\0' )
        link->SetIconLocation(iconFile, iconIndex);
}

// A link path whose wide form does not fit MAX_PATH is not saved: the
// buffer would have no terminator.
HRESULT SaveLink(IPersistFile* file, const char* linkFile)
{
    WCHAR widePath[MAX_PATH];
    if ( MultiByteToWideChar(CP_ACP, 0, linkFile, -1, widePath, MAX_PATH) == 0 )
        return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    return file->Save(widePath, TRUE);
}

} // namespace

HRESULT CreateShortcut(const char* target, const char* arguments,
                       const char* linkFile, const char* description,
                       int showCommand, const char* workingDirectory,
                       const char* iconFile, int iconIndex)
{
    if ( !ArgumentsValid(target, arguments, linkFile, description, showCommand,
                         workingDirectory, iconFile, iconIndex) )
        return E_INVALIDARG;

    IShellLinkA* link = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IShellLinkA,
                                  reinterpret_cast<void**>(&link));
    if ( FAILED(hr) )
        return hr;

    SetProperties(link, target, arguments, description, showCommand,
                  workingDirectory, iconFile, iconIndex);

    IPersistFile* file = nullptr;
    hr = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if ( FAILED(hr) )
    {
        link->Release();
        return hr;
    }

    hr = SaveLink(file, linkFile);

    file->Release();
    link->Release();
    return hr;
}
