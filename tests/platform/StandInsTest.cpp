// The stand-ins for the Windows calls, where they go beyond what
// CreateShortcut and SpecialFolderPath show: the code-page conversion,
// COM's bookkeeping, how the link object saves, the special folders in a
// Wine-made prefix, and the runtime's file calls.
#include "FileBytes.h"
#include "LinkReader.h"
#include "TempPrefix.h"
#include "WinShell.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

std::size_t EntryCount(const std::string& folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// ---------------------------------------------------------------------------
// MultiByteToWideChar
// ---------------------------------------------------------------------------

TEST(MultiByteToWideChar, Conversions)
{
    const struct
    {
        const char* what;
        const char* input;
        int inputCount;
        int bufferSize;
        int result;
        std::u16string converted;
        DWORD error;
    } cases[] = {
        { "terminator counted", "c:\\a", -1, 10, 5, std::u16string(u"c:\\a\0", 5), 0 },
        { "given length, no terminator", "c:\\a", 2, 10, 2, u"c:", 0 },
        { "size asked", "c:\\a", -1, 0, 5, u"", 0 },
        { "exact fit", "c:\\a", -1, 5, 5, std::u16string(u"c:\\a\0", 5), 0 },
        { "one short", "c:\\a", -1, 4, 0, u"", ERROR_INSUFFICIENT_BUFFER },
        { "two bytes, one unit", "\xC3\xA9", -1, 10, 2, std::u16string(u"\u00e9\0", 2), 0 },
        { "four bytes, two units", "\xF0\x9F\x93\x8F", 4, 10, 2, u"\U0001F4CF", 0 },
        { "invalid byte replaced", "a\xFF" "b", 3, 10, 3, u"a\uFFFDb", 0 },
        { "cut sequence replaced", "a\xC3", 2, 10, 2, u"a\uFFFD", 0 },
        { "empty input", "", 0, 10, 0, u"", ERROR_INVALID_PARAMETER },
    };

    for ( const auto& c : cases )
    {
        WCHAR buffer[10] = {};
        const int result = MultiByteToWideChar(CP_ACP, 0, c.input, c.inputCount,
                                               c.bufferSize ? buffer : nullptr,
                                               c.bufferSize);
        EXPECT_EQ(c.result, result) << c.what;
        if ( result > 0 && c.bufferSize > 0 )
        {
            EXPECT_EQ(c.converted, std::u16string(buffer, result)) << c.what;
        }
        if ( result == 0 )
        {
            EXPECT_EQ(c.error, GetLastError()) << c.what;
        }
    }
}

TEST(MultiByteToWideChar, OnlyTheAnsiCodePage)
{
    WCHAR buffer[4];
    EXPECT_EQ(0, MultiByteToWideChar(1252, 0, "a", -1, buffer, 4));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
}

// ---------------------------------------------------------------------------
// COM
// ---------------------------------------------------------------------------

class ComTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(S_OK, CoInitialize(nullptr)); }
    void TearDown() override { CoUninitialize(); }

    static IShellLinkA* NewLink()
    {
        IShellLinkA* link = nullptr;
        EXPECT_EQ(S_OK, CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IShellLinkA, reinterpret_cast<void**>(&link)));
        return link;
    }

    TempPrefix m_prefix;
};

// Every CoInitialize needs its CoUninitialize before COM is gone again.
TEST_F(ComTest, InitialisationIsCounted)
{
    EXPECT_EQ(S_FALSE, CoInitialize(nullptr));
    CoUninitialize();
    IShellLinkA* link = NewLink();
    ASSERT_NE(nullptr, link);
    link->Release();

    CoUninitialize();
    void* object = &object;
    EXPECT_EQ(CO_E_NOTINITIALIZED,
              CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                               IID_IShellLinkA, &object));
    EXPECT_EQ(nullptr, object);
    EXPECT_EQ(S_OK, CoInitialize(nullptr));
}

TEST_F(ComTest, OnlyTheShellLinkClass)
{
    IUnknown* outer = NewLink();
    const GUID other = { 0x00021400, 0, 0, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };
    const struct
    {
        const char* what;
        GUID clsid;
        IUnknown* outer;
        DWORD context;
        GUID iid;
        HRESULT result;
    } cases[] = {
        { "another class", other, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, REGDB_E_CLASSNOTREG },
        { "out of process", CLSID_ShellLink, nullptr, 4, IID_IShellLinkA, REGDB_E_CLASSNOTREG },
        { "aggregated", CLSID_ShellLink, outer, CLSCTX_INPROC_SERVER, IID_IShellLinkA, CLASS_E_NOAGGREGATION },
        { "unknown interface", CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, other, E_NOINTERFACE },
        { "persist file first", CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IPersistFile, S_OK },
    };
    for ( const auto& c : cases )
    {
        IUnknown* object = nullptr;
        EXPECT_EQ(c.result, CoCreateInstance(c.clsid, c.outer, c.context, c.iid,
                                             reinterpret_cast<void**>(&object)))
            << c.what;
        EXPECT_EQ(SUCCEEDED(c.result), object != nullptr) << c.what;
        if ( object )
            object->Release();
    }
    outer->Release();
}

// One object behind all its interfaces, alive while any reference is.
TEST_F(ComTest, InterfacesOfOneObject)
{
    IShellLinkA* link = NewLink();
    IPersistFile* file = nullptr;
    IUnknown* unknownFromLink = nullptr;
    IUnknown* unknownFromFile = nullptr;
    ASSERT_EQ(S_OK, link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    ASSERT_EQ(S_OK, link->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknownFromLink)));
    ASSERT_EQ(S_OK, file->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknownFromFile)));
    EXPECT_EQ(unknownFromLink, unknownFromFile);

    void* none = &none;
    const GUID other = { 0x12345678, 0, 0, { 0 } };
    EXPECT_EQ(E_NOINTERFACE, file->QueryInterface(other, &none));
    EXPECT_EQ(nullptr, none);

    unknownFromLink->Release();
    unknownFromFile->Release();
    EXPECT_EQ(3u, link->AddRef());
    EXPECT_EQ(2u, link->Release());
    link->Release();

    // Still alive through the other interface (the sanitizer run sees a
    // use after free otherwise).
    const std::string linkPath = TempPrefix::DesktopPath() + "\\a.lnk";
    WCHAR wide[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, wide, MAX_PATH);
    EXPECT_EQ(S_OK, file->Save(wide, TRUE));
    EXPECT_EQ(0u, file->Release());
}

// ---------------------------------------------------------------------------
// Saving a link
// ---------------------------------------------------------------------------

class SaveTest : public ComTest
{
protected:
    void SetUp() override
    {
        ComTest::SetUp();
        m_link = NewLink();
        ASSERT_EQ(S_OK, m_link->QueryInterface(IID_IPersistFile,
                                              reinterpret_cast<void**>(&m_file)));
    }

    void TearDown() override
    {
        m_file->Release();
        m_link->Release();
        ComTest::TearDown();
    }

    HRESULT Save(const std::string& path)
    {
        WCHAR wide[MAX_PATH];
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
        return m_file->Save(wide, TRUE);
    }

    LinkFields ReadBack(const std::string& hostPath)
    {
        LinkFields fields;
        std::string error;
        EXPECT_TRUE(ReadLink(hostPath, fields, error)) << error;
        return fields;
    }

    std::string HostDesktop() const { return m_prefix.Host(TempPrefix::DesktopPath()); }

    IShellLinkA* m_link = nullptr;
    IPersistFile* m_file = nullptr;
};

// A target given as a host path is shown with the drive Wine gives it.
TEST_F(SaveTest, HostPathTargets)
{
    const struct
    {
        std::string target;
        std::string localPath;
    } cases[] = {
        { m_prefix.DriveC() + "/Program Files/VELDRIX-103\\VELDRIX-103.exe",
          "C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe" },
        { "/opt/base\\VELDRIX-103\\VELDRIX-103.exe",
          "Z:\\opt\\base\\VELDRIX-103\\VELDRIX-103.exe" },
    };
    for ( const auto& c : cases )
    {
        m_link->SetPath(c.target.c_str());
        ASSERT_EQ(S_OK, Save(TempPrefix::DesktopPath() + "\\a.lnk"));
        EXPECT_EQ(c.localPath, ReadBack(HostDesktop() + "/a.lnk").localPath);
    }
}

TEST_F(SaveTest, ArgumentsThatCannotBeSaved)
{
    EXPECT_EQ(E_INVALIDARG, m_file->Save(nullptr, TRUE));
    EXPECT_EQ(E_INVALIDARG, m_link->SetPath(nullptr));
    EXPECT_EQ(E_INVALIDARG, m_link->SetDescription(nullptr));

    m_link->SetArguments(std::string(0x10000, 'a').c_str());
    EXPECT_EQ(E_INVALIDARG, Save(TempPrefix::DesktopPath() + "\\a.lnk"));
    EXPECT_EQ(0u, EntryCount(HostDesktop()));
}

TEST_F(SaveTest, FolderThatDoesNotExist)
{
    m_link->SetPath("c:\\x.exe");
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND),
              Save("c:\\Missing\\a.lnk"));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND),
              Save("q:\\a.lnk"));
    EXPECT_FALSE(fs::exists(m_prefix.Host("C:\\Missing")));
}

// A save that fails half-way leaves the earlier file as it was and no
// temporary behind: the file system refuses to let the file grow past a
// few bytes.
TEST_F(SaveTest, FailingHalfWayLeavesNothing)
{
    const std::string link = TempPrefix::DesktopPath() + "\\a.lnk";
    const std::string hostLink = HostDesktop() + "/a.lnk";
    m_link->SetPath("c:\\x.exe");
    ASSERT_EQ(S_OK, Save(link));
    const std::string before = ReadWholeFile(hostLink);

    m_link->SetDescription(std::string(1000, 'd').c_str());
    rlimit saved;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const HRESULT hr = Save(link);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(FAILED(hr));
    EXPECT_EQ(before, ReadWholeFile(hostLink));
    EXPECT_EQ(1u, EntryCount(HostDesktop()));
}

// ---------------------------------------------------------------------------
// Special folders
// ---------------------------------------------------------------------------

TEST(SpecialFolders, WineDesktopLinkedToHome)
{
    TempPrefix prefix(TempPrefix::START_MENU);
    fs::create_directory_symlink(prefix.Home(), prefix.Host(TempPrefix::DesktopPath()));

    LPITEMIDLIST list = nullptr;
    ASSERT_EQ(S_OK, SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &list));
    char path[MAX_PATH];
    std::fill(path, path + MAX_PATH, 'x');
    EXPECT_EQ(TRUE, SHGetPathFromIDListA(list, path));
    EXPECT_EQ(TempPrefix::DesktopPath(), path);

    IMalloc* allocator = nullptr;
    ASSERT_EQ(S_OK, SHGetMalloc(&allocator));
    allocator->Free(list);
    allocator->Release();
}

// Only the two folders the installer uses are known here.
TEST(SpecialFolders, OtherIdsFail)
{
    TempPrefix prefix;
    for ( int csidl : { 2, 5, 0x10, 0x1A, -1 } )
    {
        LPITEMIDLIST list = reinterpret_cast<LPITEMIDLIST>(&csidl);
        EXPECT_TRUE(FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list))) << csidl;
        EXPECT_EQ(nullptr, list) << csidl;
    }
}

// ---------------------------------------------------------------------------
// Runtime
// ---------------------------------------------------------------------------

TEST(Runtime, MakeFolder)
{
    TempPrefix prefix;
    const std::string folder = prefix.Home() + "/made";
    const mode_t oldMask = umask(022);
    EXPECT_EQ(0, _mkdir(folder.c_str()));
    umask(oldMask);

    struct stat info;
    ASSERT_EQ(0, stat(folder.c_str(), &info));
    EXPECT_EQ(0755u, info.st_mode & 0777u);
    EXPECT_EQ(-1, _mkdir(folder.c_str()));
    EXPECT_EQ(-1, _mkdir((prefix.Home() + "/no/such").c_str()));
}

} // namespace
