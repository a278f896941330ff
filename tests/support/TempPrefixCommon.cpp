// What the temporary prefix does alike on every platform.
#include "TempPrefix.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

void CheckOnDriveC(const std::string& windowsPath)
{
    if ( windowsPath.size() < 2 || (windowsPath[0] != 'C' && windowsPath[0] != 'c')
         || windowsPath[1] != ':' )
        throw std::invalid_argument("not a path on drive C: " + windowsPath);
}

std::string HostOnDriveC(const std::string& prefix, const std::string& windowsPath)
{
    CheckOnDriveC(windowsPath);
    std::string host = prefix + "/drive_c";
    for ( std::size_t i = 2; i < windowsPath.size(); ++i )
    {
        const char c = windowsPath[i] == '\\' ? '/' : windowsPath[i];
        if ( c == '/' && host.back() == '/' )
            continue;
        host += c;
    }
    return host;
}

std::string HostOnDriveC(const std::string& windowsPath)
{
    const char* const prefix = std::getenv("WINEPREFIX");
    if ( prefix == nullptr )
        throw std::runtime_error("WINEPREFIX is not set");
    return HostOnDriveC(prefix, windowsPath);
}

void TempPrefix::MakeFolder(const std::string& windowsPath) const
{
    fs::create_directories(fs::u8path(Host(windowsPath)));
}

void TempPrefix::RemoveFolder(const std::string& windowsPath) const
{
    fs::remove_all(fs::u8path(Host(windowsPath)));
}
