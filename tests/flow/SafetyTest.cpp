// The install against what a hostile or unlucky folder holds, on real files,
// links and mounts, and into folders of any name. Whatever happens, nothing
// but the product folder and the two shortcut files changes, the program
// file is whole or as it was, and what the wizard shows is what is on disk.
#include "Protect.h"
#include "Road.h"

#include "FileBytes.h"
#include "LinkReader.h"
#include "Processes.h"
#include "WholeFile.h"
#include "WxTest.h"

#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

#include <cctype>
#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>


namespace fs = std::filesystem;
using namespace product;
using namespace wxtest;

namespace
{

const char ProgramName[] = "VELDRIX-103.exe";
const char Precious[] = "a file that is not the installer's";
const char Earlier[] = "an earlier, working program";

// A file-system entry as far as a change to it matters; a link is not
// followed.
struct Entry
{
    fs::file_type type = fs::file_type::not_found;
    fs::perms perms = fs::perms::none;
    std::string content; // of a file, or where a link leads

    bool operator==(const Entry& other) const
    {
        return type == other.type && perms == other.perms && content == other.content;
    }
};

Entry EntryOf(const std::string& path)
{
    Entry entry;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    entry.type = status.type();
    entry.perms = status.permissions();
    if ( entry.type == fs::file_type::regular )
        entry.content = ReadWholeFile(path);
    else if ( entry.type == fs::file_type::symlink )
    {
        entry.content = fs::read_symlink(path).string();
    }
    return entry;
}

typedef std::map<std::string, Entry> Tree;

// Every entry under root, but for the skipped ones and what they hold.
Tree TreeOf(const std::string& root, const std::set<std::string>& skipped)
{
    Tree tree;
    for ( auto it = fs::recursive_directory_iterator(root);
          it != fs::recursive_directory_iterator(); ++it )
    {
        const std::string path = it->path().string();
        if ( skipped.count(path) )
            it.disable_recursion_pending();
        else
            tree[path] = EntryOf(path);
    }
    return tree;
}

// A place and, for a folder, everything under it.
Tree PlaceOf(const std::string& path)
{
    Tree tree;
    tree[path] = EntryOf(path);
    if ( tree[path].type == fs::file_type::directory )
        tree.merge(TreeOf(path, {}));
    return tree;
}

std::vector<std::string> Changed(const Tree& before, const Tree& after)
{
    std::vector<std::string> changed;
    for ( const auto& entry : before )
    {
        const auto now = after.find(entry.first);
        if ( now == after.end() || !(now->second == entry.second) )
            changed.push_back(entry.first);
    }
    for ( const auto& entry : after )
    {
        if ( before.count(entry.first) == 0 )
            changed.push_back(entry.first);
    }
    return changed;
}

// The other install ends well within this.
const int OtherInstallTimeoutMs = 60000;

} // namespace

class Hostile;

// A link that the fault keeps from being made.
enum class Unmade { NO_LINK, DESKTOP_LINK, START_MENU_LINK };

struct Fault
{
    const char* name;
    // Lays the fault out once the options page is on view; registers the
    // undo of each change it makes before it checks anything.
    void (*arrange)(Hostile&);
    // Runs once the install has run, before anything is checked.
    void (*afterRun)(Hostile&);
    // Page 9's reasons; NULL when the install completes in spite of it.
    const char* reasons;
    Unmade unmade;
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

class Hostile : public Road, public testing::WithParamInterface<Fault>
{
protected:
    void TearDown() override
    {
        for ( auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo )
            (*undo)();
        Road::TearDown();
    }

    std::string Victim() const { return m_prefix.Home() + "/victim"; }

    // Skips the test where this system cannot make a folder read-only.
    void MakeReadOnly(const std::string& hostFolder)
    {
        std::string why;
        const Undo undo = MakeFolderReadOnly(hostFolder, why);
        if ( !undo )
            GTEST_SKIP() << why;
        m_undo.push_back(undo);
    }

    // The file whose existence tells the other install to stop.
    std::string StopFile() const { return m_prefix.Home() + "-stop"; }

    // Ends the other install however the test went: asked to stop, and
    // killed when it does not. Its wait status; -1 when it had to be killed
    // or was not running.
    int EndTheOtherInstall()
    {
        if ( m_other <= 0 )
            return -1;
        std::ofstream(StopFile()) << "stop";
        const int status = WaitForExit(m_other, OtherInstallTimeoutMs);
        if ( status == -1 )
            Kill(m_other);
        m_other = -1;
        return status;
    }

    // Names the writer may give its temporary in this process.
    static std::vector<std::string> OurTemporaryNames()
    {
        std::vector<std::string> names;
        for ( unsigned long count = 0; count < 1000; ++count )
            names.push_back(TemporaryName(ProgramName, getpid(), count).utf8_string());
        return names;
    }

    static void PlantTemporaries(Hostile& h, void (*link)(const fs::path&, const fs::path&))
    {
        h.m_prefix.MakeFolder(ProductFolder);
        std::ofstream(h.Victim()) << Precious;
        link(h.Victim(), h.Host(ProductFolder) + "/VELDRIX-103.exe.tmp");
        for ( const std::string& name : OurTemporaryNames() )
            link(h.Victim(), h.Host(ProductFolder) + "/" + name);
    }

    // Regular files of the writer's naming in the product folder.
    std::size_t LeftTemporaries() const
    {
        std::size_t count = 0;
        for ( const fs::directory_entry& entry :
              fs::directory_iterator(Host(ProductFolder)) )
        {
            if ( IsTemporaryName(wxString::FromUTF8(entry.path().filename().string()),
                                 ProgramName)
                 && fs::is_regular_file(fs::symlink_status(entry.path())) )
                ++count;
        }
        return count;
    }

public:
    // The faults, each laid out on the prefix.

    // Stale temporaries, the older fixed name among them, leading to a file
    // outside through links that make names.
    static void TemporariesLinkedOutside(Hostile& h)
    {
        PlantTemporaries(h, [](const fs::path& to, const fs::path& name)
                         { fs::create_symlink(to, name); });
    }

    static void TemporariesHardLinkedOutside(Hostile& h)
    {
        PlantTemporaries(h, [](const fs::path& to, const fs::path& name)
                         { fs::create_hard_link(to, name); });
    }

    static void ProgramFileLinkedOutside(Hostile& h)
    {
        h.m_prefix.MakeFolder(ProductFolder);
        std::ofstream(h.Victim()) << Precious;
        fs::create_symlink(h.Victim(), h.Host(ProgramFile));
    }

    static void ReadOnlyBaseFolder(Hostile& h)
    {
        h.MakeReadOnly(h.Host(BaseFolder));
    }

    // The shell cannot save a link in a folder that cannot be written, nor
    // over a folder of the link's name.
    static void ReadOnlyStartMenu(Hostile& h)
    {
        h.MakeReadOnly(h.Host(TempPrefix::StartMenuPath()));
    }

    static void FolderWhereTheDesktopLinkBelongs(Hostile& h)
    {
        h.m_prefix.MakeFolder(DesktopLink());
    }

    static void ReadOnlyProgramFile(Hostile& h)
    {
        h.m_prefix.MakeFolder(ProductFolder);
        h.Write(ProgramFile, Earlier);
        fs::permissions(h.Host(ProgramFile), fs::perms::owner_read | fs::perms::group_read
                                             | fs::perms::others_read);
    }

    static void FileWhereTheProductFolderBelongs(Hostile& h)
    {
        h.Write(ProductFolder, Precious);
    }

    static void FolderWhereTheProgramFileBelongs(Hostile& h)
    {
        h.m_prefix.MakeFolder(ProgramFile);
    }

    // Files may grow to a quarter of the program, no more.
    static void DiskFillsUp(Hostile& h)
    {
        h.m_prefix.MakeFolder(ProductFolder);
        h.Write(ProgramFile, Earlier);
        sigaction(SIGXFSZ, nullptr, &h.m_savedSignal);
        getrlimit(RLIMIT_FSIZE, &h.m_savedLimit);
        h.m_undo.push_back([&h] { DiskHasRoomAgain(h); });

        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, nullptr);
        rlimit limit = h.m_savedLimit;
        limit.rlim_cur = Payload().size() / 4;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static void DiskHasRoomAgain(Hostile& h)
    {
        setrlimit(RLIMIT_FSIZE, &h.m_savedLimit);
        sigaction(SIGXFSZ, &h.m_savedSignal, nullptr);
    }

    // Another install writes the program file over and over while this one
    // runs.
    static void AnotherInstallAtTheSameTime(Hostile& h)
    {
        h.m_prefix.MakeFolder(ProductFolder);
        const std::string stop = h.StopFile();
        h.m_undo.push_back([stop] { fs::remove(stop); });
        h.m_other = Spawn({ OTHER_INSTALL, h.Host(ProgramFile), stop });
        h.m_undo.push_back([&h] { h.EndTheOtherInstall(); });
        ASSERT_GT(h.m_other, 0);
        EXPECT_TRUE(WaitFor([&h] { return fs::exists(h.Host(ProgramFile)); }));
    }

    static void StopTheOtherInstall(Hostile& h)
    {
        const int status = h.EndTheOtherInstall();
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the other install failed too";
    }

    // An install ended in mid-write left its temporary behind.
    static void AnInstallKilledHalfWay(Hostile& h)
    {
        h.m_prefix.MakeFolder(ProductFolder);
        const pid_t other = Spawn({ OTHER_INSTALL, h.Host(ProgramFile), "--killed-halfway" });
        ASSERT_GT(other, 0);
        const int status = WaitForExit(other, OtherInstallTimeoutMs);
        if ( status == -1 )
            Kill(other);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        ASSERT_EQ(1u, h.LeftTemporaries());
        ASSERT_FALSE(fs::exists(h.Host(ProgramFile)));
    }

protected:
    std::vector<std::function<void()>> m_undo;
    pid_t m_other = -1;
    rlimit m_savedLimit = {};
    struct sigaction m_savedSignal = {};
};

TEST_P(Hostile, ChangesNothingElseAndSaysWhatIsOnDisk)
{
    const Fault& fault = GetParam();
    GoToOptions();
    Click(m_frame->m_startMenuCheck);
    fault.arrange(*this);
    if ( IsSkipped() || HasFatalFailure() )
        return;

    const std::set<std::string> installed = { Host(ProductFolder), Host(DesktopLink()),
                                              Host(StartMenuLink()) };
    const Tree outside = TreeOf(m_prefix.Home(), installed);
    const Entry productBefore = EntryOf(Host(ProductFolder));
    const Entry programBefore = EntryOf(Host(ProgramFile));
    std::string unmadeLink;
    if ( fault.unmade == Unmade::DESKTOP_LINK )
        unmadeLink = DesktopLink();
    else if ( fault.unmade == Unmade::START_MENU_LINK )
        unmadeLink = StartMenuLink();
    const Tree unmadeBefore = unmadeLink.empty() ? Tree() : PlaceOf(Host(unmadeLink));

    {
        std::unique_ptr<ExpectLogErrors> errors(fault.reasons ? new ExpectLogErrors : nullptr);
        Next();
        ASSERT_EQ(6, m_frame->m_page);
        if ( errors )
        {
            EXPECT_FALSE(errors->Messages().empty()) << "the user was not told";
        }
    }
    if ( fault.afterRun )
        fault.afterRun(*this);

    EXPECT_EQ(std::vector<std::string>(), Changed(outside, TreeOf(m_prefix.Home(), installed)));
    if ( productBefore.type != fs::file_type::directory )
    {
        EXPECT_TRUE(fs::is_directory(Host(ProductFolder))
                    || productBefore == EntryOf(Host(ProductFolder)));
    }

    // No temporary left behind, whatever happened.
    std::string folderLine;
    if ( fs::is_directory(Host(ProductFolder)) )
    {
        folderLine = productBefore.type == fs::file_type::directory ? FolderExists : FolderCreated;
        EXPECT_EQ(0u, LeftTemporaries());
    }
    const Entry program = EntryOf(Host(ProgramFile));
    if ( fault.reasons == nullptr )
    {
        // A link that could not be made has no line, and its step still
        // counts.
        EXPECT_EQ(folderLine + FileCopied
                      + (fault.unmade == Unmade::DESKTOP_LINK ? "" : DesktopLinked)
                      + (fault.unmade == Unmade::START_MENU_LINK ? "" : StartMenuLinked)
                      + InstallDone,
                  InstallLog());
        EXPECT_EQ(m_frame->m_installGauge->GetRange(), m_frame->m_installGauge->GetValue());
        EXPECT_EQ(fs::file_type::regular, program.type);
        EXPECT_TRUE(program.content == Payload()) << "the program file is not whole";
        for ( const std::string& link : { DesktopLink(), StartMenuLink() } )
        {
            if ( link == unmadeLink )
            {
                EXPECT_EQ(std::vector<std::string>(),
                          Changed(unmadeBefore, PlaceOf(Host(link))))
                    << "something was written in the link's place";
                continue;
            }
            LinkFields fields;
            std::string error;
            EXPECT_TRUE(ReadLink(Host(link), fields, error)) << error;
            EXPECT_EQ(LinkTarget, fields.localPath);
        }
        EXPECT_EQ("", FailedLog());
        Next();
        ExpectView(8, false, false, "Beeindigen");
    }
    else
    {
        EXPECT_EQ(folderLine, InstallLog());
        EXPECT_TRUE(program == programBefore) << "the program file changed";
        EXPECT_FALSE(fs::exists(fs::symlink_status(Host(DesktopLink()))));
        EXPECT_FALSE(fs::exists(fs::symlink_status(Host(StartMenuLink()))));
        EXPECT_EQ(m_frame->m_installGauge->GetRange() - 1,
                  m_frame->m_installGauge->GetValue());
        EXPECT_EQ(fault.reasons, FailedLog());
        Next();
        ExpectView(9, false, false, "Beeindigen");
    }
}

const Fault Faults[] =
{
    { "TemporariesLinkedOutside", &Hostile::TemporariesLinkedOutside, nullptr, nullptr,
      Unmade::NO_LINK },
    { "TemporariesHardLinkedOutside", &Hostile::TemporariesHardLinkedOutside, nullptr,
      nullptr, Unmade::NO_LINK },
    { "ProgramFileLinkedOutside", &Hostile::ProgramFileLinkedOutside, nullptr, nullptr,
      Unmade::NO_LINK },
    { "AnotherInstallAtTheSameTime", &Hostile::AnotherInstallAtTheSameTime,
      &Hostile::StopTheOtherInstall, nullptr, Unmade::NO_LINK },
    { "AnInstallKilledHalfWay", &Hostile::AnInstallKilledHalfWay, nullptr, nullptr,
      Unmade::NO_LINK },
    { "ReadOnlyBaseFolder", &Hostile::ReadOnlyBaseFolder, nullptr, NeitherMade,
      Unmade::NO_LINK },
    { "FileWhereTheProductFolderBelongs", &Hostile::FileWhereTheProductFolderBelongs,
      nullptr, NeitherMade, Unmade::NO_LINK },
    { "ReadOnlyProgramFile", &Hostile::ReadOnlyProgramFile, nullptr, FileNotCopied,
      Unmade::NO_LINK },
    { "FolderWhereTheProgramFileBelongs", &Hostile::FolderWhereTheProgramFileBelongs,
      nullptr, FileNotCopied, Unmade::NO_LINK },
    { "DiskFillsUp", &Hostile::DiskFillsUp, &Hostile::DiskHasRoomAgain, FileNotCopied,
      Unmade::NO_LINK },
    { "FolderWhereTheDesktopLinkBelongs", &Hostile::FolderWhereTheDesktopLinkBelongs,
      nullptr, nullptr, Unmade::DESKTOP_LINK },
    { "ReadOnlyStartMenu", &Hostile::ReadOnlyStartMenu, nullptr, nullptr,
      Unmade::START_MENU_LINK },
};

INSTANTIATE_TEST_SUITE_P(Faults, Hostile, testing::ValuesIn(Faults),
                         [](const testing::TestParamInfo<Fault>& info)
                         { return std::string(info.param.name); });

// Folders of any name, in the "C" locale, where no conversion through the
// locale could hold them.
struct FolderName
{
    const char* name;
    // Part of the temporary home's name, and so of $HOME and $WINEPREFIX.
    const char* homeName;
    bool prefixSet;
    // A folder chosen with Browse: in the folder of drive C:, or in the
    // home folder (drive Z:); none: the default folder.
    enum { DEFAULT, DRIVE_C, HOME } where;
    const char* folder;
};

void PrintTo(const FolderName& name, std::ostream* out)
{
    *out << name.name;
}

class AnyFolderName : public Road, public testing::WithParamInterface<FolderName>
{
protected:
    AnyFolderName() : Road(TempPrefix::ALL_FOLDERS, GetParam().homeName) {}

    void SetUp() override
    {
        m_locale = setlocale(LC_ALL, nullptr);
        setlocale(LC_ALL, "C");
        if ( !GetParam().prefixSet )
            unsetenv("WINEPREFIX");
        Road::SetUp();
    }

    void TearDown() override
    {
        Road::TearDown();
        setlocale(LC_ALL, m_locale.c_str());
    }

    static std::string WindowsForm(std::string path)
    {
        for ( char& c : path )
        {
            if ( c == '/' )
                c = '\\';
        }
        return path;
    }

    std::string m_locale;
};

TEST_P(AnyFolderName, InstallsWhereItSays)
{
    const FolderName& c = GetParam();
    GoToOptions();
    Click(m_frame->m_startMenuCheck);

    std::string hostBase = m_prefix.DriveC() + "/Program Files";
    std::string base = "c:\\Program Files";
    if ( c.where != FolderName::DEFAULT )
    {
        const bool onC = c.where == FolderName::DRIVE_C;
        hostBase = (onC ? m_prefix.DriveC() : m_prefix.Home()) + "/" + c.folder;
        base = (onC ? std::string("C:") : "Z:" + WindowsForm(m_prefix.Home()))
               + "\\" + c.folder;
        fs::create_directory(hostBase);
        AnswerBrowse(wxID_OK, wxString::FromUTF8(hostBase));
        Browse();
    }
    EXPECT_EQ(base, m_frame->m_folderCtrl->GetValue().utf8_string());

    Next();
    ASSERT_EQ(6, m_frame->m_page) << FailedLog();
    EXPECT_EQ(std::string(FolderCreated) + FileCopied + DesktopLinked + StartMenuLinked
                  + InstallDone,
              InstallLog());
    EXPECT_TRUE(EntryOf(hostBase + "/VELDRIX-103/VELDRIX-103.exe").content == Payload());

    // Every path in the links is the Windows path, read back as it was
    // written; the shell stores the target as a full path, its drive letter
    // upper case.
    const std::string folder = base + "\\VELDRIX-103";
    const std::string program = folder + "\\VELDRIX-103.exe";
    std::string target = program;
    target[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(target[0])));
    for ( const std::string& link : { DesktopLink(), StartMenuLink() } )
    {
        LinkFields fields;
        std::string error;
        ASSERT_TRUE(ReadLink(Host(link), fields, error)) << error;
        EXPECT_EQ(target, fields.localPath);
        EXPECT_EQ(folder, fields.workingDirectory);
        EXPECT_EQ(program, fields.iconLocation);
    }
    Next();
    ExpectView(8, false, false, "Beeindigen");
}

const FolderName FolderNames[] =
{
    { "AccentOnDriveC", "", true, FolderName::DRIVE_C, "caf\u00e9" },
    { "ChineseOnDriveZ", "", true, FolderName::HOME, "\u5b89\u88c5 \u6587\u4ef6" },
    { "AccentInThePrefix", "caf\u00e9-", true, FolderName::DEFAULT, "" },
    { "AccentInTheHomeWithoutPrefix", "\u00e9\u5b89-", false, FolderName::DEFAULT, "" },
};

INSTANTIATE_TEST_SUITE_P(Names, AnyFolderName, testing::ValuesIn(FolderNames),
                         [](const testing::TestParamInfo<FolderName>& info)
                         { return std::string(info.param.name); });

// The field shows the Windows path Wine gives the chosen folder; a folder
// that no Windows path can name is refused with a message, never taken for
// another one, and the field keeps its folder.
TEST_F(Road, BrowseShowsWindowsPathsOnly)
{
    GoToOptions();
    fs::create_directory(m_prefix.DriveC() + "/Apps");
    AnswerBrowse(wxID_OK, wxString::FromUTF8(m_prefix.DriveC() + "/Apps"));
    Browse();
    EXPECT_EQ("C:\\Apps", m_frame->m_folderCtrl->GetValue());

    for ( const char* name : { "/a\\b", "/a|b", "/dot." } )
    {
        const std::string folder = m_prefix.Home() + name;
        fs::create_directory(folder);
        AnswerBrowse(wxID_OK, wxString::FromUTF8(folder));
        {
            ExpectLogErrors errors;
            Browse();
            EXPECT_EQ(1u, errors.Messages().size()) << name;
        }
        EXPECT_EQ("C:\\Apps", m_frame->m_folderCtrl->GetValue()) << name;
    }
}
