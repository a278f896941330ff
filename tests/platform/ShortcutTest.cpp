// CreateShortcut: which calls it rejects, what the links it writes say when
// an independent reader reads them back, and what it leaves behind when it
// fails. Runs in a live toolkit session: COM is the toolkit's, initialised
// at start-up as it is for the installer.
#include "LinkReader.h"
#include "Product.h"
#include "Shortcut.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace
{

const char* const PROGRAM = product::ProgramFile;
const char* const PRODUCT_FOLDER = product::ProductFolder;
const char* const LINK_NAME = product::LinkName;

const HRESULT PATH_NOT_FOUND = HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
const HRESULT BUFFER_TOO_SMALL = HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);

struct ShortcutCall
{
    const char* target;
    const char* arguments;
    const char* linkFile;
    const char* description;
    int showCommand;
    const char* workingDirectory;
    const char* iconFile;
    int iconIndex;

    HRESULT Run() const
    {
        return CreateShortcut(target, arguments, linkFile, description,
                              showCommand, workingDirectory, iconFile, iconIndex);
    }
};

bool IsEmptyFolder(const std::string& hostPath)
{
    return fs::is_directory(hostPath) && fs::is_empty(hostPath);
}

// A call on a thread of its own, which has never initialised COM.
HRESULT RunOnThreadWithoutCom(const ShortcutCall& call)
{
    HRESULT hr = S_OK;
    std::thread worker([&] { hr = call.Run(); });
    worker.join();
    return hr;
}

class CreateShortcutTest : public testing::Test
{
protected:
    std::string HostLink() const { return m_prefix.Host(m_link); }
    std::string HostDesktop() const { return m_prefix.Host(TempPrefix::DesktopPath()); }

    // The installer's own desktop shortcut.
    ShortcutCall InstallerCall() const
    {
        return ShortcutCall{ PROGRAM, "", m_link.c_str(),
                             "Software for VELDRIX 2-axis inclinometer",
                             SW_SHOWNORMAL, PRODUCT_FOLDER, PROGRAM, 0 };
    }

    static LinkFields ReadBack(const std::string& hostPath)
    {
        LinkFields fields;
        std::string error;
        EXPECT_TRUE(ReadLink(hostPath, fields, error)) << error;
        return fields;
    }

    TempPrefix m_prefix;
    const std::string m_link = TempPrefix::DesktopPath() + LINK_NAME;
};

TEST_F(CreateShortcutTest, RejectsBadArgumentsBeforeAnyPlatformCall)
{
    const char* const l = m_link.c_str();
    const char* const t = PROGRAM;
    const struct
    {
        const char* what;
        ShortcutCall call;
    } cases[] = {
        { "null target",            { nullptr, "", l, "d", 1, "w", t, 0 } },
        { "empty target",           { "", "", l, "d", 1, "w", t, 0 } },
        { "null link file",         { t, "", nullptr, "d", 1, "w", t, 0 } },
        { "empty link file",        { t, "", "", "d", 1, "w", t, 0 } },
        { "null arguments",         { t, nullptr, l, "d", 1, "w", t, 0 } },
        { "null description",       { t, "", l, nullptr, 1, "w", t, 0 } },
        { "null working directory", { t, "", l, "d", 1, nullptr, t, 0 } },
        { "null icon file",         { t, "", l, "d", 1, "w", nullptr, 0 } },
        { "negative show command",  { t, "", l, "d", -1, "w", t, 0 } },
        { "lowest show command",    { t, "", l, "d", INT_MIN, "w", t, 0 } },
        { "negative icon index",    { t, "", l, "d", 1, "w", t, -1 } },
        { "negative icon index, no icon file", { t, "", l, "d", 1, "w", "", -1 } },
    };

    for ( const auto& c : cases )
    {
        EXPECT_EQ(E_INVALIDARG, c.call.Run()) << c.what;
        // Without COM a platform call would fail differently.
        EXPECT_EQ(E_INVALIDARG, RunOnThreadWithoutCom(c.call)) << c.what;
    }
    EXPECT_TRUE(IsEmptyFolder(HostDesktop()));
}

TEST_F(CreateShortcutTest, LinkSaysWhatWasSet)
{
    const char* const link = m_link.c_str();
    const struct
    {
        const char* what;
        ShortcutCall call;
        int storedShowCommand;
    } cases[] = {
        { "the installer's desktop link",
          { PROGRAM, "", link, "Software for VELDRIX 2-axis inclinometer",
            SW_SHOWNORMAL, PRODUCT_FOLDER, PROGRAM, 0 }, 1 },
        { "every string set, another icon and show command",
          { PROGRAM, "/calibrate now", link, "VELDRIX", 3,
            PRODUCT_FOLDER, "c:\\icons.dll", 7 }, 3 },
        { "optional strings empty, show command left to the link",
          { PROGRAM, "", link, "", 0, "", "", 0 }, 1 },
        { "empty icon file with an icon index",
          { PROGRAM, "", link, "", 1, "", "", 5 }, 1 },
    };

    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.what);
        fs::remove(HostLink());
        ASSERT_TRUE(SUCCEEDED(c.call.Run()));

        const LinkFields read = ReadBack(HostLink());
        EXPECT_EQ(LowerCase(PROGRAM), LowerCase(read.localPath));
        EXPECT_EQ(c.call.description, read.description);
        EXPECT_EQ(c.call.workingDirectory, read.workingDirectory);
        EXPECT_EQ(c.call.arguments, read.arguments);
        EXPECT_EQ(c.call.iconFile, read.iconLocation);
        EXPECT_EQ(*c.call.iconFile ? c.call.iconIndex : 0, read.iconIndex);
        EXPECT_EQ(c.storedShowCommand, StoredShowCommand(HostLink()));
    }
}

TEST_F(CreateShortcutTest, FolderThatDoesNotExist)
{
    const std::string link = TempPrefix::DesktopPath() + "\\Gone" + LINK_NAME;
    ShortcutCall call = InstallerCall();
    call.linkFile = link.c_str();

    EXPECT_EQ(PATH_NOT_FOUND, call.Run());
    EXPECT_FALSE(fs::exists(m_prefix.Host(TempPrefix::DesktopPath() + "\\Gone")));
    EXPECT_TRUE(IsEmptyFolder(HostDesktop()));
}

TEST_F(CreateShortcutTest, ThreadWithoutCom)
{
    EXPECT_EQ(CO_E_NOTINITIALIZED, RunOnThreadWithoutCom(InstallerCall()));
    EXPECT_TRUE(IsEmptyFolder(HostDesktop()));
}

// The wide link path, terminator included, must fit MAX_PATH characters.
TEST_F(CreateShortcutTest, LinkPathLength)
{
    const std::string folder = TempPrefix::DesktopPath() + "\\";
    const std::string longest = folder + std::string(MAX_PATH - 1 - folder.size() - 4, 'a') + ".lnk";
    const std::string tooLong = folder + std::string(MAX_PATH - folder.size() - 4, 'a') + ".lnk";
    ASSERT_EQ(static_cast<std::size_t>(MAX_PATH - 1), longest.size());

    ShortcutCall call = InstallerCall();
    call.linkFile = tooLong.c_str();
    EXPECT_EQ(BUFFER_TOO_SMALL, call.Run());
    EXPECT_TRUE(IsEmptyFolder(HostDesktop()));

    call.linkFile = longest.c_str();
    EXPECT_TRUE(SUCCEEDED(call.Run()));
    EXPECT_EQ(LowerCase(PROGRAM), LowerCase(ReadBack(m_prefix.Host(longest)).localPath));
}

// Paths with names beyond ASCII come back as they were given: the reader
// takes the link's UTF-16 forms where its code page lacks a name.
TEST_F(CreateShortcutTest, NamesBeyondAscii)
{
    std::string program, folder, link;
    ASSERT_TRUE(ToAnsi(wxString::FromUTF8("c:\\Caf\xC3\xA9\\VELDRIX-103.exe"), program));
    ASSERT_TRUE(ToAnsi(wxString::FromUTF8("c:\\Caf\xC3\xA9"), folder));
    ASSERT_TRUE(ToAnsi(wxString::FromUTF8(TempPrefix::DesktopPath() + "\\Caf\xC3\xA9.lnk"),
                       link));
    const ShortcutCall call{ program.c_str(), "", link.c_str(), "", SW_SHOWNORMAL,
                             folder.c_str(), program.c_str(), 0 };
    ASSERT_TRUE(SUCCEEDED(call.Run()));

    const LinkFields read = ReadBack(m_prefix.Host(link));
    EXPECT_EQ(LowerCase(program), LowerCase(read.localPath));
    EXPECT_EQ(folder, read.workingDirectory);
    EXPECT_EQ(program, read.iconLocation);
}

// Each call has a link object of its own: nothing of the first call's link
// shows up in the second's.
TEST_F(CreateShortcutTest, CallsShareNothing)
{
    const std::string startMenuLink = TempPrefix::StartMenuPath() + LINK_NAME;
    const ShortcutCall first{ PROGRAM, "/first", m_link.c_str(), "first",
                              7, PRODUCT_FOLDER, PROGRAM, 2 };
    const ShortcutCall second{ "c:\\other.exe", "", startMenuLink.c_str(), "",
                               0, "", "", 0 };
    ASSERT_TRUE(SUCCEEDED(first.Run()));
    ASSERT_TRUE(SUCCEEDED(second.Run()));

    const LinkFields read = ReadBack(m_prefix.Host(startMenuLink));
    EXPECT_EQ("c:\\other.exe", LowerCase(read.localPath));
    EXPECT_EQ("", read.description);
    EXPECT_EQ("", read.workingDirectory);
    EXPECT_EQ("", read.arguments);
    EXPECT_EQ("", read.iconLocation);
    EXPECT_EQ(0, read.iconIndex);
    EXPECT_EQ(1, StoredShowCommand(m_prefix.Host(startMenuLink)));
}

// Installing again writes the links again over the old ones.
TEST_F(CreateShortcutTest, ReplacesAnExistingLink)
{
    ShortcutCall call = InstallerCall();
    call.description = "old";
    ASSERT_TRUE(SUCCEEDED(call.Run()));
    call.description = "new";
    ASSERT_TRUE(SUCCEEDED(call.Run()));

    EXPECT_EQ("new", ReadBack(HostLink()).description);
    EXPECT_EQ(1u, static_cast<std::size_t>(std::distance(
                      fs::directory_iterator(HostDesktop()), fs::directory_iterator())));
}

} // namespace
