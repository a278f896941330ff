// The program file on disk, as the payload tests read it.
#ifndef INSVELDRIX_TESTS_PAYLOADFILE_H
#define INSVELDRIX_TESTS_PAYLOADFILE_H

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// The size of the stand-in that the build embeds without a program file.
inline const std::size_t StandInSize = 2719744;

// The file's bytes; empty when it cannot be read.
inline std::vector<unsigned char> ReadWholeFile(const std::filesystem::path& path)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if ( ec )
        return {};
    std::vector<unsigned char> data(size);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size));
    if ( !in )
        return {};
    return data;
}

#endif // INSVELDRIX_TESTS_PAYLOADFILE_H
