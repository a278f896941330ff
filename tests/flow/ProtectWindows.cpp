#include "Protect.h"

#include <windows.h>

Undo MakeFileUndeletable(const std::filesystem::path& file, std::string& why)
{
    const std::wstring path = file.wstring();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if ( attributes == INVALID_FILE_ATTRIBUTES
         || !SetFileAttributesW(path.c_str(), attributes | FILE_ATTRIBUTE_READONLY) )
    {
        why = "cannot make " + file.u8string() + " read-only, error "
              + std::to_string(GetLastError());
        return Undo();
    }
    return [path, attributes] { SetFileAttributesW(path.c_str(), attributes); };
}
