// The built Windows executable, read back on this host with a small PE
// reader of our own: the kind of program it is, the DLLs it imports, and
// its resources, which must be exactly the application icon and manifest.

#include "FileBytes.h"
#include "PeImage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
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
            ms_image.reset(new PeImage(ReadWholeFile(INSVELDRIX_WINDOWS_EXE)));
            ms_error.clear();
        }
        catch ( const std::exception& e )
        {
            ms_error = e.what();
        }
    }

    static void TearDownTestSuite() { ms_image.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(ms_error, "") << INSVELDRIX_WINDOWS_EXE;
    }

    static std::string Asset(const std::string& name)
    {
        return ReadWholeFile(std::string(INSVELDRIX_ASSETS_DIR) + "/" + name);
    }

    static std::unique_ptr<const PeImage> ms_image;
    static std::string ms_error;
};

std::unique_ptr<const PeImage> ExeResourcesTest::ms_image;
std::string ExeResourcesTest::ms_error;

TEST_F(ExeResourcesTest, IsA32BitGuiProgram)
{
    EXPECT_EQ(ms_image->Magic(), MagicPe32);
    EXPECT_EQ(ms_image->Machine(), MachineI386);
    EXPECT_EQ(ms_image->Subsystem(), SubsystemGui);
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
    const std::vector<std::string> imports = ms_image->ImportedDlls();
    ASSERT_FALSE(imports.empty());
    for ( const std::string& dll : imports )
        EXPECT_EQ(system.count(Upper(dll)), 1u) << dll;
}

// Only the icon, its group and the manifest: no version block, nothing of
// the toolkit's own resources.
TEST_F(ExeResourcesTest, HoldsOnlyIconAndManifestInEnglishUs)
{
    std::set<std::string> types;
    for ( const PeResource& r : ms_image->Resources() )
    {
        types.insert(r.type);
        EXPECT_EQ(r.language, EnglishUs) << r.type << "/" << r.name;
    }
    EXPECT_EQ(types, (std::set<std::string>{ PeResourceKey(RtIcon),
                                             PeResourceKey(RtGroupIcon),
                                             PeResourceKey(RtManifest) }));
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
        const std::vector<PeResource> found = ms_image->Resources(c.type);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].name, PeResourceKey(1));
        EXPECT_EQ(found[0].data.size(), c.size);
        EXPECT_TRUE(found[0].data == c.data);
    }
}

// The group (GRPICONDIR): reserved, type 1 (icon), one 14-byte entry that
// describes icon 1.
TEST_F(ExeResourcesTest, OneIconGroupWithTheOneImage)
{
    const std::vector<PeResource> groups = ms_image->Resources(RtGroupIcon);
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
