// Writes and reads shell links through the platform's own shell link, for
// the checks that compare it with our Linux writer (LinkWritersTest.cpp):
//
//   insveldrix_linktool write LINK TARGET ARGUMENTS DESCRIPTION SHOWCMD
//                             WORKDIR ICONFILE ICONINDEX
//       CreateShortcut with these arguments; prints "result=0x........".
//   insveldrix_linktool read LINK
//       prints what the shell link reads from the file, one "name=value"
//       line per property.
//
// Exits 0 when the link was written or read, 1 when not, 2 on bad usage.
#include "LinkReader.h"
#include "Shortcut.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

int Write(char** args)
{
    const HRESULT hr = CreateShortcut(args[1], args[2], args[0], args[3],
                                      std::atoi(args[4]), args[5], args[6],
                                      std::atoi(args[7]));
    std::printf("result=0x%08lx\n", static_cast<unsigned long>(hr));
    return SUCCEEDED(hr) ? 0 : 1;
}

int Read(const char* link)
{
    LinkFields fields;
    std::string error;
    if ( !ReadLink(link, fields, error) )
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("localPath=%s\n", fields.localPath.c_str());
    std::printf("description=%s\n", fields.description.c_str());
    std::printf("workingDirectory=%s\n", fields.workingDirectory.c_str());
    std::printf("arguments=%s\n", fields.arguments.c_str());
    std::printf("iconLocation=%s\n", fields.iconLocation.c_str());
    std::printf("iconIndex=%d\n", fields.iconIndex);
    std::printf("showCommand=%d\n", fields.showCommand);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int result = 2;
    if ( FAILED(CoInitialize(nullptr)) )
        return 1;
    if ( argc == 10 && std::strcmp(argv[1], "write") == 0 )
        result = Write(argv + 2);
    else if ( argc == 3 && std::strcmp(argv[1], "read") == 0 )
        result = Read(argv[2]);
    else
        std::fprintf(stderr, "usage: see the top of LinkTool.cpp\n");
    std::fflush(stdout);
    CoUninitialize();
    return result;
}
