// The built Windows executable, read back on this host with a small PE
// reader of our own: the kind of program it is, the DLLs it imports, and
// its resources, which must be exactly the application icon and manifest.

#include "FileBytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

std::string Upper(std::string s)
{
    for ( char& c : s )
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// ---------------------------------------------------------------------------
// PE reader

// A resource directory entry's key: a number, or a name, which is kept in
// double quotes so that it never reads like a number.
std::string IdKey(std::uint32_t id)
{
    return std::to_string(id);
}

struct Resource
{
    std::string type;
    std::string name;
    std::uint32_t language;
    std::string data;
};

struct PeImage
{
    std::uint16_t machine = 0;
    std::uint16_t magic = 0;
    std::uint16_t subsystem = 0;
    std::vector<std::string> imports;
    std::vector<Resource> resources;

    std::vector<Resource> OfType(std::uint32_t type) const
    {
        std::vector<Resource> found;
        for ( const Resource& r : resources )
            if ( r.type == IdKey(type) )
                found.push_back(r);
        return found;
    }
};

// Reads a PE32 file. Every read is bounds-checked: a damaged or foreign file
// makes Read throw instead of reading past the end.
class PeReader
{
public:
    explicit PeReader(std::string file) : m_file(std::move(file)) { }

    PeImage Read()
    {
        PeImage image;
        ReadHeaders(image);
        image.imports = ReadImports();
        ReadResources(image.resources);
        return image;
    }

private:
    static const std::uint32_t ImportDirectory = 1;
    static const std::uint32_t ResourceDirectory = 2;
    static const std::uint32_t HighBit = 0x80000000u;

    struct Section
    {
        std::uint32_t virtualAddress;
        std::uint32_t rawSize;
        std::uint32_t rawOffset;
    };

    struct DirectoryEntry
    {
        std::string key;
        std::uint32_t id;       // the number, when the key is one
        bool isDirectory;
        std::uint32_t offset;   // from the start of the resource data
    };

    std::size_t Check(std::size_t offset, std::size_t size) const
    {
        if ( offset > m_file.size() || size > m_file.size() - offset )
            throw std::runtime_error("read past the end of the file at "
                                     + std::to_string(offset));
        return offset;
    }

    std::uint32_t Le(std::size_t offset, int bytes) const
    {
        Check(offset, bytes);
        std::uint32_t value = 0;
        for ( int i = bytes - 1; i >= 0; --i )
            value = value << 8 | static_cast<unsigned char>(m_file[offset + i]);
        return value;
    }

    std::uint16_t U16(std::size_t offset) const
    {
        return static_cast<std::uint16_t>(Le(offset, 2));
    }

    std::uint32_t U32(std::size_t offset) const { return Le(offset, 4); }

    std::string Bytes(std::size_t offset, std::size_t size) const
    {
        return m_file.substr(Check(offset, size), size);
    }

    std::size_t FileOffset(std::uint32_t rva) const
    {
        for ( const Section& s : m_sections )
            if ( rva >= s.virtualAddress && rva - s.virtualAddress < s.rawSize )
                return s.rawOffset + (rva - s.virtualAddress);
        throw std::runtime_error("address outside every section: "
                                 + std::to_string(rva));
    }

    void ReadHeaders(PeImage& image)
    {
        if ( Bytes(0, 2) != "MZ" )
            throw std::runtime_error("no MZ header");
        const std::size_t pe = U32(0x3C);
        if ( Bytes(pe, 4) != std::string("PE\0\0", 4) )
            throw std::runtime_error("no PE signature");

        const std::size_t coff = pe + 4;
        image.machine = U16(coff);
        const std::size_t optional = coff + 20;
        image.magic = U16(optional);
        if ( image.magic != 0x10B )
            throw std::runtime_error("not a PE32 optional header");
        image.subsystem = U16(optional + 68);

        m_directoryCount = U32(optional + 92);
        m_directories = optional + 96;
        ReadSections(optional + U16(coff + 16), U16(coff + 2));
    }

    void ReadSections(std::size_t table, std::size_t count)
    {
        for ( std::size_t i = 0; i < count; ++i )
        {
            const std::size_t at = table + 40 * i;
            m_sections.push_back({ U32(at + 12), U32(at + 16), U32(at + 20) });
        }
    }

    // The file offset of data directory index, or 0 when it is empty.
    std::size_t Directory(std::uint32_t index) const
    {
        if ( index >= m_directoryCount || U32(m_directories + 8 * index) == 0 )
            return 0;
        return FileOffset(U32(m_directories + 8 * index));
    }

    std::string CString(std::size_t offset) const
    {
        std::string s;
        for ( char c; (c = Bytes(offset + s.size(), 1)[0]) != '\0'; )
            s += c;
        return s;
    }

    std::vector<std::string> ReadImports() const
    {
        std::vector<std::string> dlls;
        const std::size_t table = Directory(ImportDirectory);
        if ( table == 0 )
            return dlls;
        // Descriptors of 20 bytes; the one with no name ends the table.
        for ( std::size_t at = table; U32(at + 12) != 0; at += 20 )
            dlls.push_back(CString(FileOffset(U32(at + 12))));
        return dlls;
    }

    std::vector<DirectoryEntry> Entries(std::uint32_t directory) const
    {
        const std::size_t at = m_resources + directory;
        const std::size_t count = std::size_t(U16(at + 12)) + U16(at + 14);
        std::vector<DirectoryEntry> entries;
        for ( std::size_t i = 0; i < count; ++i )
        {
            const std::uint32_t name = U32(at + 16 + 8 * i);
            const std::uint32_t target = U32(at + 20 + 8 * i);
            entries.push_back({ name & HighBit ? NameKey(name & ~HighBit) : IdKey(name),
                                name, (target & HighBit) != 0, target & ~HighBit });
        }
        return entries;
    }

    // A name: a count of UTF-16 units, then the units; ours are ASCII.
    std::string NameKey(std::uint32_t offset) const
    {
        const std::size_t at = m_resources + offset;
        std::string name;
        for ( std::size_t i = 0, n = U16(at); i < n; ++i )
        {
            const std::uint16_t unit = U16(at + 2 + 2 * i);
            name += unit < 0x80 ? static_cast<char>(unit) : '?';
        }
        return '"' + name + '"';
    }

    std::vector<DirectoryEntry> Subdirectory(const DirectoryEntry& entry) const
    {
        if ( !entry.isDirectory )
            throw std::runtime_error("resource " + entry.key + " is not a directory");
        return Entries(entry.offset);
    }

    // The tree has three levels: type, name, language; the leaves point to
    // the data by address.
    void ReadResources(std::vector<Resource>& resources)
    {
        m_resources = Directory(ResourceDirectory);
        if ( m_resources == 0 )
            return;
        for ( const DirectoryEntry& type : Entries(0) )
            for ( const DirectoryEntry& name : Subdirectory(type) )
                for ( const DirectoryEntry& language : Subdirectory(name) )
                {
                    if ( language.isDirectory )
                        throw std::runtime_error("resource tree deeper than 3 levels");
                    const std::size_t leaf = m_resources + language.offset;
                    resources.push_back({ type.key, name.key, language.id,
                                          Bytes(FileOffset(U32(leaf)), U32(leaf + 4)) });
                }
    }

    std::string m_file;
    std::vector<Section> m_sections;
    std::size_t m_directories = 0;
    std::uint32_t m_directoryCount = 0;
    std::size_t m_resources = 0;
};

// ---------------------------------------------------------------------------
// The built executable

const std::uint16_t MachineI386 = 0x14C;
const std::uint16_t MagicPe32 = 0x10B;
const std::uint16_t SubsystemGui = 2;

const std::uint32_t RtIcon = 3;
const std::uint32_t RtGroupIcon = 14;
const std::uint32_t RtManifest = 24;
const std::uint32_t EnglishUs = 1033;

// Icon file: a 6-byte ICONDIR and one 16-byte ICONDIRENTRY, then the image.
const std::size_t IcoImageOffset = 22;

class ExeResourcesTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        try
        {
            ms_image = PeReader(ReadWholeFile(INSVELDRIX_WINDOWS_EXE)).Read();
            ms_error.clear();
        }
        catch ( const std::exception& e )
        {
            ms_error = e.what();
        }
    }

    void SetUp() override
    {
        ASSERT_EQ(ms_error, "") << INSVELDRIX_WINDOWS_EXE;
    }

    static std::string Asset(const std::string& name)
    {
        return ReadWholeFile(std::string(INSVELDRIX_ASSETS_DIR) + "/" + name);
    }

    static PeImage ms_image;
    static std::string ms_error;
};

PeImage ExeResourcesTest::ms_image;
std::string ExeResourcesTest::ms_error;

TEST_F(ExeResourcesTest, IsA32BitGuiProgram)
{
    EXPECT_EQ(ms_image.magic, MagicPe32);
    EXPECT_EQ(ms_image.machine, MachineI386);
    EXPECT_EQ(ms_image.subsystem, SubsystemGui);
}

// Linked statically: no DLL of the compiler's runtime travels with the
// program, everything it imports is part of Windows.
TEST_F(ExeResourcesTest, ImportsOnlySystemDlls)
{
    const std::set<std::string> system = {
        "KERNEL32.DLL", "USER32.DLL", "GDI32.DLL", "COMCTL32.DLL", "COMDLG32.DLL",
        "ADVAPI32.DLL", "SHELL32.DLL", "SHLWAPI.DLL", "OLE32.DLL", "OLEAUT32.DLL",
        "UXTHEME.DLL", "VERSION.DLL", "WINSPOOL.DRV", "WINMM.DLL", "WS2_32.DLL",
        "OLEACC.DLL", "WINHTTP.DLL", "RPCRT4.DLL", "MSVCRT.DLL",
    };
    ASSERT_FALSE(ms_image.imports.empty());
    for ( const std::string& dll : ms_image.imports )
        EXPECT_EQ(system.count(Upper(dll)), 1u) << dll;
}

// Only the icon, its group and the manifest: no version block, nothing of
// the toolkit's own resources.
TEST_F(ExeResourcesTest, HoldsOnlyIconAndManifestInEnglishUs)
{
    std::set<std::string> types;
    for ( const Resource& r : ms_image.resources )
    {
        types.insert(r.type);
        EXPECT_EQ(r.language, EnglishUs) << r.type << "/" << r.name;
    }
    EXPECT_EQ(types, (std::set<std::string>{ IdKey(RtIcon), IdKey(RtGroupIcon),
                                             IdKey(RtManifest) }));
}

// Resources whose id and bytes are fixed: the icon image as it stands in the
// icon file, and the manifest file as it is.
TEST_F(ExeResourcesTest, IconImageAndManifestAreTheAssets)
{
    const struct
    {
        std::uint32_t type;
        std::string data;
        std::size_t size;
    } cases[] = {
        { RtIcon, Asset("insVELDRIX.ico").substr(IcoImageOffset), 4264 },
        { RtManifest, Asset("insVELDRIX.manifest"), 670 },
    };
    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.type);
        const std::vector<Resource> found = ms_image.OfType(c.type);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].name, IdKey(1));
        EXPECT_EQ(found[0].data.size(), c.size);
        EXPECT_TRUE(found[0].data == c.data);
    }
}

// The group (GRPICONDIR): reserved, type 1 (icon), one 14-byte entry that
// describes icon 1.
TEST_F(ExeResourcesTest, OneIconGroupWithTheOneImage)
{
    const std::vector<Resource> groups = ms_image.OfType(RtGroupIcon);
    ASSERT_EQ(groups.size(), 1u);
    const std::string& group = groups[0].data;
    ASSERT_EQ(group.size(), 6u + 14u);

    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(group[at]); };
    const auto u16 = [&](std::size_t at) { return byte(at) | byte(at + 1) << 8; };
    const auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; };

    EXPECT_EQ(u16(0), 0);       // reserved
    EXPECT_EQ(u16(2), 1);       // icons, not cursors
    ASSERT_EQ(u16(4), 1);       // entries
    EXPECT_EQ(byte(6), 32);     // width
    EXPECT_EQ(byte(7), 32);     // height
    EXPECT_EQ(byte(8), 0);      // colour count: more than 256 colours
    EXPECT_EQ(byte(9), 0);      // reserved
    EXPECT_EQ(u16(10), 1);      // planes
    EXPECT_EQ(u16(12), 32);     // bits per pixel
    EXPECT_EQ(u32(14), 4264u);  // bytes in the image
    EXPECT_EQ(u16(18), 1);      // RT_ICON id
}

} // namespace
