#include "FileBytes.h"

#include <fstream>
#include <stdexcept>
#include <vector>

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    std::vector<char> chunk(1 << 16);
    // A read error (a folder, say) sets badbit; the end of the file only
    // eofbit and failbit.
    while ( in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())),
            in.gcount() > 0 )
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if ( !in.is_open() || in.bad() )
        throw std::runtime_error("cannot read " + path.u8string());
    return bytes;
}
