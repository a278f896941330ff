// The embedded program file: its size and bytes, and the Windows program
// image it must be.

#include "FileBytes.h"
#include "Payload.h"
#include "PayloadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// ----------------------------------------------------------------------------
// A read-only view of a PE image, enough to check what the loader needs.
// Reads past the end throw, so a broken header fails the test instead of
// reading stray memory.
// ----------------------------------------------------------------------------

struct Section
{
    std::string name;
    std::uint32_t virtualSize;
    std::uint32_t virtualAddress;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
    std::uint32_t characteristics;
};

const std::uint32_t ScnExecute = 0x20000000;

class PeView
{
public:
    PeView(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) { }

    std::uint16_t U16(std::size_t off) const
    {
        Need(off, 2);
        return static_cast<std::uint16_t>(m_data[off] | m_data[off + 1] << 8);
    }

    std::uint32_t U32(std::size_t off) const
    {
        return U16(off) | static_cast<std::uint32_t>(U16(off + 2)) << 16;
    }

    std::string Bytes(std::size_t off, std::size_t len) const
    {
        Need(off, len);
        return std::string(reinterpret_cast<const char*>(m_data + off), len);
    }

    // A NUL-terminated string at a file offset.
    std::string CString(std::size_t off) const
    {
        std::string s;
        for ( char c; (c = static_cast<char>(Bytes(off++, 1)[0])) != '\0'; )
            s += c;
        return s;
    }

    std::uint32_t PeOffset() const { return U32(0x3c); }
    std::uint32_t CoffOffset() const { return PeOffset() + 4; }
    std::uint32_t OptionalOffset() const { return CoffOffset() + 20; }

    std::uint16_t Machine() const { return U16(CoffOffset()); }
    std::uint16_t Characteristics() const { return U16(CoffOffset() + 18); }
    std::uint16_t Magic() const { return U16(OptionalOffset()); }
    std::uint32_t EntryPoint() const { return U32(OptionalOffset() + 16); }
    std::uint32_t ImageBase() const { return U32(OptionalOffset() + 28); }
    std::uint16_t Subsystem() const { return U16(OptionalOffset() + 68); }
    std::uint32_t DirectoryRva(int index) const
    {
        return U32(OptionalOffset() + 96 + 8 * index);
    }

    std::vector<Section> Sections() const
    {
        const std::uint16_t count = U16(CoffOffset() + 2);
        std::size_t off = OptionalOffset() + U16(CoffOffset() + 16);
        std::vector<Section> sections;
        for ( std::uint16_t i = 0; i < count; ++i, off += 40 )
        {
            std::string name = Bytes(off, 8);
            name.resize(std::strlen(name.c_str()));
            sections.push_back({ name, U32(off + 8), U32(off + 12),
                                 U32(off + 16), U32(off + 20), U32(off + 36) });
        }
        return sections;
    }

    // The section whose memory image holds rva, or nullptr.
    static const Section* Holding(const std::vector<Section>& sections, std::uint32_t rva)
    {
        for ( const Section& s : sections )
        {
            if ( rva >= s.virtualAddress && rva < s.virtualAddress + s.virtualSize )
                return &s;
        }
        return nullptr;
    }

    std::uint32_t FileOffset(std::uint32_t rva) const
    {
        const std::vector<Section> sections = Sections();
        const Section* s = Holding(sections, rva);
        if ( !s || rva - s->virtualAddress >= s->rawSize )
            throw std::out_of_range("RVA outside the file's section data");
        return rva - s->virtualAddress + s->rawOffset;
    }

private:
    void Need(std::size_t off, std::size_t len) const
    {
        if ( off > m_size || len > m_size - off )
            throw std::out_of_range("read past the end of the image");
    }

    const unsigned char* m_data;
    std::size_t m_size;
};

std::string EmbeddedBytes()
{
    return std::string(static_cast<const char*>(PayloadData()), PayloadSize());
}

PeView EmbeddedImage()
{
    return PeView(insveldrix_payload, PayloadSize());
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
    const PeView pe = EmbeddedImage();
    EXPECT_EQ(pe.Bytes(0, 2), "MZ");
    EXPECT_EQ(pe.Bytes(pe.PeOffset(), 4), std::string("PE\0\0", 4));
    EXPECT_EQ(pe.Machine(), 0x014c);                    // Intel 386
    EXPECT_EQ(pe.Magic(), 0x010b);                      // PE32
    EXPECT_TRUE(pe.Characteristics() & 0x0002);         // an executable image
    EXPECT_FALSE(pe.Characteristics() & 0x2000);        // and not a DLL
}

TEST(PayloadTest, LastSectionEndsAtTheEndOfTheFile)
{
    const std::vector<Section> sections = EmbeddedImage().Sections();
    ASSERT_FALSE(sections.empty());
    std::uint32_t end = 0;
    for ( const Section& s : sections )
        end = std::max(end, s.rawOffset + s.rawSize);
    EXPECT_EQ(end, PayloadSize());
}

TEST(PayloadTest, EntryPointLiesInAnExecutableSection)
{
    const PeView pe = EmbeddedImage();
    const std::vector<Section> sections = pe.Sections();
    const Section* s = PeView::Holding(sections, pe.EntryPoint());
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
    const PeView pe = EmbeddedImage();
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
