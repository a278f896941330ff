// The bytes of a shell-link (.lnk) file, [MS-SHLLINK], for a link to a
// file on a local fixed drive. Kept apart from any file handling so that
// the layout can be checked byte by byte.
#ifndef INSVELDRIX_PLATFORM_WINE_LINKFORMAT_H
#define INSVELDRIX_PLATFORM_WINE_LINKFORMAT_H

#include <cstdint>
#include <string>
#include <vector>

namespace lnk
{

// What a link file says. Strings that are empty are left out of the file.
struct LinkProperties
{
    // The target as a drive path: an upper-case drive letter, ":\", then
    // the components separated by single backslashes, the file last
    // ("C:\Program Files\VELDRIX-103\VELDRIX-103.exe"). Empty: the link
    // has no target.
    //
    // Its 8-bit fields are written as Windows writes them, in the ANSI code
    // page in which Windows and Wine read them on the systems this host
    // stands in for, Windows-1252: a character that code page lacks is
    // written as '?'. Every name that is not plain ASCII is written in
    // UTF-16 as well, which readers prefer.
    std::u16string target;

    std::u16string description;
    std::u16string workingDirectory;
    std::u16string arguments;
    std::u16string iconLocation;

    int iconIndex = 0;
    int showCommand = 1;
};

// Fills bytes with the whole file. False, with bytes untouched, when a
// string or the target is too long for the format's 16-bit sizes.
bool BuildLinkFile(const LinkProperties& link, std::vector<std::uint8_t>& bytes);

// LinkFlags bits of the header.
enum LinkFlag : std::uint32_t
{
    HasLinkTargetIDList = 0x01,
    HasLinkInfo = 0x02,
    HasName = 0x04,
    HasWorkingDir = 0x10,
    HasArguments = 0x20,
    HasIconLocation = 0x40,
    IsUnicode = 0x80
};

} // namespace lnk

#endif // INSVELDRIX_PLATFORM_WINE_LINKFORMAT_H
