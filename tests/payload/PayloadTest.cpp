// The embedded program file: its size and bytes, and the Windows program
// image it must be.

#include "FileBytes.h"
#include "Payload.h"
#include "PayloadFile.h"
#include "PeImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

const std::uint32_t ScnExecute = 0x20000000;

std::string EmbeddedBytes()
{
    return std::string(static_cast<const char*>(PayloadData()), PayloadSize());
}

PeImage EmbeddedImage()
{
    return PeImage(EmbeddedBytes());
}

// ----------------------------------------------------------------------------
// The embedded bytes
// ----------------------------------------------------------------------------

TEST(PayloadTest, EmbeddedSizeIsTheProgramFileSize)
{
    EXPECT_EQ(PayloadSize(), static_cast<std::size_t>(INSVELDRIX_PAYLOAD_SIZE));
#if INSVELDRIX_PAYLOAD_IS_STAND_IN
    EXPECT_EQ(PayloadSize(), StandInSize);
#endif
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(PayloadData()) % 16, 0u);
}

TEST(PayloadTest, EmbeddedBytesEqualTheFileOnDisk)
{
    const std::string file = ReadWholeFile(INSVELDRIX_PAYLOAD_FILE);
    ASSERT_EQ(file.size(), PayloadSize());
    EXPECT_TRUE(file == EmbeddedBytes());
}

TEST(PayloadTest, HeadersAreThoseOfA32BitWindowsProgram)
{
    const PeImage pe = EmbeddedImage();
    EXPECT_EQ(pe.Bytes(0, 2), "MZ");
    EXPECT_EQ(pe.Bytes(pe.PeOffset(), 4), std::string("PE\0\0", 4));
    EXPECT_EQ(pe.Machine(), 0x014c);                    // Intel 386
    EXPECT_EQ(pe.Magic(), 0x010b);                      // PE32
    EXPECT_TRUE(pe.Characteristics() & 0x0002);         // an executable image
    EXPECT_FALSE(pe.Characteristics() & 0x2000);        // and not a DLL
}

TEST(PayloadTest, LastSectionEndsAtTheEndOfTheFile)
{
    const std::vector<PeSection> sections = EmbeddedImage().Sections();
    ASSERT_FALSE(sections.empty());
    std::uint32_t end = 0;
    for ( const PeSection& s : sections )
        end = std::max(end, s.rawOffset + s.rawSize);
    EXPECT_EQ(end, PayloadSize());
}

TEST(PayloadTest, EntryPointLiesInAnExecutableSection)
{
    const PeImage pe = EmbeddedImage();
    const PeSection* s = pe.Holding(pe.EntryPoint());
    ASSERT_NE(s, nullptr) << "entry point RVA " << pe.EntryPoint();
    EXPECT_TRUE(s->characteristics & ScnExecute) << s->name;
}

// The stand-in must end with exit code 0 when started: its entry point
// pushes 0 and calls through the IAT slot that the loader fills with
// kernel32's ExitProcess. Follow that chain through the headers.
TEST(PayloadTest, StandInCallsExitProcessOfKernel32)
{
#if !INSVELDRIX_PAYLOAD_IS_STAND_IN
    GTEST_SKIP() << "the build embeds the real program file";
#endif
    const PeImage pe = EmbeddedImage();
    EXPECT_EQ(pe.Subsystem(), 2);                       // GUI: no console window

    const std::uint32_t desc = pe.FileOffset(pe.DirectoryRva(1));
    const std::uint32_t lookupRva = pe.U32(desc);
    const std::uint32_t iatRva = pe.U32(desc + 16);
    EXPECT_EQ(pe.CString(pe.FileOffset(pe.U32(desc + 12))), "kernel32.dll");
    EXPECT_EQ(pe.Bytes(desc + 20, 20), std::string(20, '\0'))
        << "the import list must end after one DLL";

    const std::uint32_t hintName = pe.U32(pe.FileOffset(lookupRva));
    ASSERT_EQ(hintName & 0x80000000u, 0u) << "imported by name";
    EXPECT_EQ(pe.CString(pe.FileOffset(hintName) + 2), "ExitProcess");
    EXPECT_EQ(pe.U32(pe.FileOffset(iatRva)), hintName);

    const std::uint32_t code = pe.FileOffset(pe.EntryPoint());
    EXPECT_EQ(pe.Bytes(code, 4), std::string("\x6a\x00\xff\x15", 4))
        << "push 0; call [mem32]";
    EXPECT_EQ(pe.U32(code + 4), pe.ImageBase() + iatRva);
}

} // anonymous namespace
