// What the temporary prefix does alike on every platform.
#include "TempPrefix.h"

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

void TempPrefix::CheckOnDriveC(const std::string& windowsPath)
{
    if ( windowsPath.size() < 2 || (windowsPath[0] != 'C' && windowsPath[0] != 'c')
         || windowsPath[1] != ':' )
        throw std::invalid_argument("not a path on drive C: " + windowsPath);
}

void TempPrefix::MakeFolder(const std::string& windowsPath) const
{
    fs::create_directories(fs::u8path(Host(windowsPath)));
}

void TempPrefix::RemoveFolder(const std::string& windowsPath) const
{
    fs::remove_all(fs::u8path(Host(windowsPath)));
}
