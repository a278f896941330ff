// The helpers that the tests share, where a fault would not show in the
// tests that use them: a file read short, a path mapped wrong or an image
// read past its end would make their checks pass or fail for the wrong
// reason.
#include "FileBytes.h"
#include "Payload.h"
#include "PeImage.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace
{

// A folder of its own for one test, removed with what it holds.
class TempFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::string stem = "insveldrix-support-"
            + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        for ( unsigned n = 0; ; ++n )
        {
            m_folder = fs::temp_directory_path() / (stem + "-" + std::to_string(n));
            if ( fs::create_directory(m_folder) )
                return;
        }
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    fs::path Write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path m_folder;
};

// ---------------------------------------------------------------------------
// ReadWholeFile

class ReadWholeFileTest : public TempFolder { };

// No line-end conversion, no stop at a NUL or at Ctrl-Z, nothing lost past
// the first read.
TEST_F(ReadWholeFileTest, EveryByteAsItIsOnDisk)
{
    std::string large(200000, '\0');
    for ( std::size_t i = 0; i < large.size(); ++i )
        large[i] = static_cast<char>(i * 7 % 251);
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "empty", "" },
        { "line ends, NUL, Ctrl-Z, high bytes",
          std::string("a\r\nb\nc\rd\0e\x1a" "f\xff\x80", 13) },
        { "larger than one read", large },
    };
    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(ReadWholeFile(Write("file", c.bytes)) == c.bytes);
    }
}

TEST_F(ReadWholeFileTest, WhatCannotBeReadThrows)
{
    EXPECT_THROW(ReadWholeFile(m_folder / "missing"), std::runtime_error);
    EXPECT_THROW(ReadWholeFile(m_folder), std::runtime_error);
}

// ---------------------------------------------------------------------------
// HostOnDriveC

TEST(HostOnDriveC, PathsOnDriveC)
{
    const struct
    {
        const char* windowsPath;
        const char* host;
    } cases[] = {
        { "C:\\users\\me\\Desktop", "/p/drive_c/users/me/Desktop" },
        { "c:\\Program Files\\VELDRIX-103", "/p/drive_c/Program Files/VELDRIX-103" },
        { "c:\\\\VELDRIX-103\\\\VELDRIX-103.exe", "/p/drive_c/VELDRIX-103/VELDRIX-103.exe" },
        { "C:\\", "/p/drive_c/" },
    };
    for ( const auto& c : cases )
        EXPECT_EQ(c.host, HostOnDriveC("/p", c.windowsPath)) << c.windowsPath;
}

TEST(HostOnDriveC, OtherPathsThrow)
{
    for ( const char* path : { "", "C", "D:\\x", "\\\\server\\share", "Program Files",
                               "/p/drive_c/x" } )
        EXPECT_THROW(HostOnDriveC("/p", path), std::invalid_argument) << path;
}

// ---------------------------------------------------------------------------
// PeImage, on the embedded program file

// A damaged or foreign image fails the read that meets the damage; nothing
// is read past its end.
TEST(PeImage, DamagedImagesThrow)
{
    const std::string whole(static_cast<const char*>(PayloadData()), PayloadSize());
    const PeImage image(whole);
    const std::size_t coff = image.PeOffset() + 4;
    const std::size_t sectionsEnd =
        coff + 20 + image.U16(coff + 16) + 40 * image.Sections().size();
    std::string pe32Plus = whole;
    pe32Plus[coff + 20 + 1] = '\x02';     // magic 0x20B
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "empty", "" },
        { "cut in the PE signature", whole.substr(0, image.PeOffset() + 2) },
        { "cut in the section table", whole.substr(0, sectionsEnd - 1) },
        { "a 64-bit image", pe32Plus },
    };
    for ( const auto& c : cases )
        EXPECT_THROW(PeImage{ c.bytes }, std::runtime_error) << c.what;

    ASSERT_NE(0u, image.DirectoryRva(1));
    const std::size_t imports = image.FileOffset(image.DirectoryRva(1));
    EXPECT_THROW(PeImage(whole.substr(0, imports + 10)).ImportedDlls(), std::runtime_error)
        << "cut in the import table";
}

} // namespace
