// The whole-file writer on Windows. The temporary is made with CREATE_NEW,
// so a name that exists already is never opened, and it is opened without
// sharing while it is written: a writer that is still running keeps its
// temporary, one that was killed leaves one that the next install may
// remove.
#include "WholeFile.h"

#include "WinShell.h"

#include <algorithm>

namespace
{

struct WindowsFile
{
    wxString folder; // with its trailing separator, or "" for the current one
    wxString name;
};

WindowsFile Split(const wxString& path)
{
    const size_t separator = path.find_last_of("\\/");
    if ( separator == wxString::npos )
        return WindowsFile{ wxString(), path };
    return WindowsFile{ path.substr(0, separator + 1), path.substr(separator + 1) };
}

// A new temporary beside the file, open for writing and not shared; 0 or
// the error.
DWORD CreateTemporary(const WindowsFile& file, HANDLE& handle, wxString& temporary)
{
    static LONG s_count = 0;
    for ( ;; )
    {
        const LONG count = InterlockedIncrement(&s_count);
        temporary = file.folder
                    + TemporaryName(file.name, GetCurrentProcessId(),
                                    static_cast<unsigned long>(count));
        handle = CreateFileW(temporary.wc_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if ( handle != INVALID_HANDLE_VALUE )
            return 0;
        const DWORD error = GetLastError();
        if ( error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS )
            return error;
    }
}

DWORD WriteAll(HANDLE handle, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while ( size > 0 )
    {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if ( !WriteFile(handle, bytes, chunk, &written, nullptr) )
            return GetLastError();
        if ( written == 0 )
            return ERROR_DISK_FULL;
        bytes += written;
        size -= written;
    }
    return 0;
}

// Why the file at path is not to be replaced, or 0: a read-only file or a
// folder. Windows refuses both when the temporary is moved; asking first
// spares the write, and holds where a layer in between would not refuse.
DWORD Refusal(const wxString& path)
{
    const DWORD attributes = GetFileAttributesW(path.wc_str());
    if ( attributes == INVALID_FILE_ATTRIBUTES )
        return 0;
    if ( attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY) )
        return ERROR_ACCESS_DENIED;
    return 0;
}

} // namespace

unsigned long ReplaceFileWhole(const wxString& hostPath, const void* data,
                               std::size_t size)
{
    if ( const DWORD refusal = Refusal(hostPath) )
        return refusal;

    wxString temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD error = CreateTemporary(Split(hostPath), handle, temporary);
    if ( error != 0 )
        return error;

    error = WriteAll(handle, data, size);
    if ( !CloseHandle(handle) && error == 0 )
        error = GetLastError();
    // Refused for a file in use, say.
    if ( error == 0
         && !MoveFileExW(temporary.wc_str(), hostPath.wc_str(), MOVEFILE_REPLACE_EXISTING) )
        error = GetLastError();
    if ( error != 0 )
        DeleteFileW(temporary.wc_str());
    return error;
}

void RemoveStaleTemporaries(const wxString& hostPath)
{
    const WindowsFile file = Split(hostPath);
    WIN32_FIND_DATAW found;
    const wxString pattern = file.folder + file.name + ".*.tmp";
    const HANDLE search = FindFirstFileW(pattern.wc_str(), &found);
    if ( search == INVALID_HANDLE_VALUE )
        return;
    do
    {
        // A writer's open temporary cannot be deleted; links and folders
        // are not touched.
        const DWORD notFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if ( (found.dwFileAttributes & notFile) == 0
             && IsTemporaryName(found.cFileName, file.name) )
            DeleteFileW((file.folder + found.cFileName).wc_str());
    }
    while ( FindNextFileW(search, &found) );
    FindClose(search);
}
