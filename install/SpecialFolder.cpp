// Where the shell keeps the user's Desktop and Start Menu folders.
#include "MainFrame.h"

#include "WinShell.h"

namespace
{

// The list goes back to the shell's own allocator.
void FreeIdList(LPITEMIDLIST list)
{
    IMalloc* allocator = nullptr;
    if ( SUCCEEDED(SHGetMalloc(&allocator)) )
    {
        allocator->Free(list);
        allocator->Release();
    }
}

} // namespace

wxString MainFrame::SpecialFolderPath(int csidl)
{
    LPITEMIDLIST list = nullptr;
    if ( FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list)) )
        return wxString();

    char path[MAX_PATH];
    const BOOL found = SHGetPathFromIDListA(list, path);
    FreeIdList(list);
    if ( !found )
        return wxString();

    // The shell answers in the ANSI code page, whatever the C library's
    // locale.
    return FromAnsi(path);
}
