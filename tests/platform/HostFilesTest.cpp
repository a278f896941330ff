// The platform's own pieces under the install: the whole-file writer, the
// removal of what a killed writer left, and the checked ANSI conversion.
// The same on every platform.
#include "WholeFile.h"
#include "WinShell.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <set>
#include <string>

namespace
{

const char PROGRAM[] = "VELDRIX-103.exe";

class HostFiles : public testing::Test
{
protected:
    HostFiles()
        : m_folder(wxFileName::GetTempDir() + wxFILE_SEP_PATH
                   + wxString::Format("insveldrix-files-%lu", wxGetProcessId()))
    {
        wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(m_folder);
    }

    ~HostFiles() override
    {
        wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
    }

    wxString Path(const wxString& name) const
    {
        return m_folder + wxFILE_SEP_PATH + name;
    }

    void Write(const wxString& name, const std::string& bytes) const
    {
        wxFile file(Path(name), wxFile::write);
        ASSERT_TRUE(file.IsOpened());
        file.Write(bytes.data(), bytes.size());
    }

    std::string Read(const wxString& name) const
    {
        wxFile file(Path(name));
        std::string bytes(file.IsOpened() ? static_cast<std::size_t>(file.Length()) : 0, '\0');
        if ( !bytes.empty() )
            file.Read(&bytes[0], bytes.size());
        return bytes;
    }

    std::set<wxString> Names() const
    {
        std::set<wxString> names;
        wxDir dir(m_folder);
        wxString name;
        for ( bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
              more; more = dir.GetNext(&name) )
            names.insert(name);
        return names;
    }

    unsigned long Replace(const wxString& name, const std::string& bytes) const
    {
        return ReplaceFileWhole(Path(name), bytes.data(), bytes.size());
    }

    const wxString m_folder;
};

TEST_F(HostFiles, WritesNewAndReplacesWhole)
{
    EXPECT_EQ(0u, Replace(PROGRAM, "new program"));
    EXPECT_EQ("new program", Read(PROGRAM));

    // A longer file leaves nothing of itself behind.
    Write(PROGRAM, std::string(4096, 'x'));
    EXPECT_EQ(0u, Replace(PROGRAM, "newer"));
    EXPECT_EQ("newer", Read(PROGRAM));
    EXPECT_EQ(std::set<wxString>{ PROGRAM }, Names());
}

// As on Windows, a read-only file and a folder are not replaced; nothing is
// left beside them.
TEST_F(HostFiles, WhatIsNotReplaced)
{
    Write(PROGRAM, "read-only");
    ASSERT_TRUE(wxFileName(Path(PROGRAM)).SetPermissions(wxPOSIX_USER_READ));
    EXPECT_NE(0u, Replace(PROGRAM, "new"));
    EXPECT_EQ("read-only", Read(PROGRAM));

    wxFileName::Mkdir(Path("folder"));
    EXPECT_NE(0u, Replace("folder", "new"));
    EXPECT_TRUE(wxDirExists(Path("folder")));

    EXPECT_NE(0u, Replace(wxString("missing") + wxFILE_SEP_PATH + PROGRAM, "new"));
    EXPECT_EQ((std::set<wxString>{ PROGRAM, "folder" }), Names());
}

TEST_F(HostFiles, TemporaryNames)
{
    EXPECT_EQ("VELDRIX-103.exe.42-7.tmp", TemporaryName(PROGRAM, 42, 7));
    EXPECT_TRUE(IsTemporaryName("VELDRIX-103.exe.42-7.tmp", PROGRAM));
    for ( const char* other : { "VELDRIX-103.exe.tmp", "VELDRIX-103.exe.42.tmp",
                                "VELDRIX-103.exe.42-.tmp", "VELDRIX-103.exe.-7.tmp",
                                "VELDRIX-103.exe.4x-7.tmp", "VELDRIX-103.exe.42-7.tmp.txt",
                                "VELDRIX-103.txt.42-7.tmp", "VELDRIX-103.exe" } )
        EXPECT_FALSE(IsTemporaryName(other, PROGRAM)) << other;
}

// Only regular files of the writer's naming go.
TEST_F(HostFiles, RemovesWhatAKilledWriterLeft)
{
    Write(PROGRAM, "program");
    Write(TemporaryName(PROGRAM, 1, 0), "half a program");
    Write(TemporaryName(PROGRAM, 99999, 12), "");
    Write("VELDRIX-103.exe.tmp", "not ours");
    Write(TemporaryName("VELDRIX-103.txt", 1, 0), "another file's");
    wxFileName::Mkdir(Path(TemporaryName(PROGRAM, 2, 0)));

    RemoveStaleTemporaries(Path(PROGRAM));

    EXPECT_EQ((std::set<wxString>{ PROGRAM, "VELDRIX-103.exe.tmp",
                                   TemporaryName("VELDRIX-103.txt", 1, 0),
                                   TemporaryName(PROGRAM, 2, 0) }),
              Names());
    EXPECT_EQ("program", Read(PROGRAM));
}

TEST(AnsiCodePage, NamesRoundTrip)
{
    for ( const wxString& name : { wxString("c:\\Program Files"), wxString::FromUTF8("caf\xC3\xA9") } )
    {
        std::string ansi;
        ASSERT_TRUE(ToAnsi(name, ansi)) << name.utf8_string();
        EXPECT_EQ(name, FromAnsi(ansi.c_str()));
    }
    std::string ansi = "untouched";
    EXPECT_TRUE(ToAnsi(wxString(), ansi));
    EXPECT_EQ("", ansi);
}

// A name the code page cannot hold is refused, never turned into "" or '?'.
TEST(AnsiCodePage, NameItMayNotHold)
{
    const wxString name = wxString::FromUTF8("\xE5\xAE\x89");
    std::string ansi = "untouched";
    if ( ToAnsi(name, ansi) )
        EXPECT_EQ(name, FromAnsi(ansi.c_str()));
    else
        EXPECT_EQ("untouched", ansi);
}

} // namespace
