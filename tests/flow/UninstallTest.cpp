// The uninstall run: what it removes from the fixed places, the log and
// the gauge. A line in the log stands for a removal that happened; a place
// that could not be cleared keeps its file and gets no line, and the run
// goes on to the end all the same.
#include "Protect.h"
#include "Road.h"

#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>

#include <ostream>
#include <string>
#include <vector>

using namespace product;
using namespace wxtest;

class Uninstall : public Road
{
protected:
    void TearDown() override
    {
        for ( auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo )
            (*undo)();
        Road::TearDown();
    }

    void Run()
    {
        Click(m_frame->m_uninstallRadio);
        Next();
        Next();
        ASSERT_EQ(7, m_frame->m_page);
        EXPECT_EQ(4, m_frame->m_uninstallGauge->GetRange());
        EXPECT_EQ(4, m_frame->m_uninstallGauge->GetValue());
    }

public:
    // The fixed places, each holding a file or not before the run.
    enum Place
    {
        PROGRAM = 1,
        CONFIGURATION = 2,
        DESKTOP_LINK = 4,
        START_MENU_LINK = 8
    };

    // Whatever more a case lays out, and checks afterwards.

    static void AddOtherFile(Uninstall& u)
    {
        u.Write("c:\\Program Files\\VELDRIX-103\\measurements.csv", "1;2");
    }

    static void OtherFileKept(Uninstall& u)
    {
        EXPECT_EQ("1;2", u.Read("c:\\Program Files\\VELDRIX-103\\measurements.csv"));
    }

    static void PutFileAtTheProductFolder(Uninstall& u)
    {
        u.Write(ProductFolder, "not a folder");
    }

    static void FileAtTheProductFolderKept(Uninstall& u)
    {
        EXPECT_EQ("not a folder", u.Read(ProductFolder));
    }

    static void InstallUnderAnotherBaseFolder(Uninstall& u)
    {
        u.m_prefix.MakeFolder("c:\\Apps\\VELDRIX-103");
        u.Write("c:\\Apps\\VELDRIX-103\\VELDRIX-103.exe", "program");
    }

    static void OtherInstallKept(Uninstall& u)
    {
        EXPECT_EQ("program", u.Read("c:\\Apps\\VELDRIX-103\\VELDRIX-103.exe"));
    }

    // The installed program cannot be deleted: in use, say, or protected.
    static void ProtectProgram(Uninstall& u)
    {
        std::string why;
        const Undo undo = MakeFileUndeletable(u.OnDisk(ProgramFile), why);
        ASSERT_TRUE(undo) << why;
        u.m_undo.push_back(undo);
    }

    // The place's path and the line its removal writes.
    std::string PathOf(Place place) const
    {
        switch ( place )
        {
            case PROGRAM: return ProgramFile;
            case CONFIGURATION: return ConfigurationFile;
            case DESKTOP_LINK: return DesktopLink();
            case START_MENU_LINK: return StartMenuLink();
        }
        return std::string();
    }

    std::string LineOf(Place place) const
    {
        switch ( place )
        {
            case PROGRAM: return ProgramRemoved;
            case CONFIGURATION: return ConfigurationRemoved;
            case DESKTOP_LINK:
            case START_MENU_LINK: return LinkRemoved(PathOf(place));
        }
        return std::string();
    }

protected:
    std::vector<Undo> m_undo;
};

TEST_F(Uninstall, RemovesWhatTheInstallMade)
{
    // A real install first, through a wizard of its own.
    GoToOptions();
    Click(m_frame->m_startMenuCheck);
    Next();
    ASSERT_TRUE(IsFile(ProgramFile));
    CloseWizard(m_frame);
    m_frame = StartWizard();

    Run();

    EXPECT_EQ(std::string(ProgramRemoved) + FolderRemoved +
                  LinkRemoved(DesktopLink()) + LinkRemoved(StartMenuLink()) +
                  RemovalDone,
              UninstallLog());
    EXPECT_FALSE(IsFolder(ProductFolder));
    EXPECT_FALSE(IsFile(DesktopLink()));
    EXPECT_FALSE(IsFile(StartMenuLink()));
    EXPECT_TRUE(IsFolder(BaseFolder));
    EXPECT_TRUE(IsFolder(TempPrefix::DesktopPath()));
}

struct Leftovers
{
    const char* name;
    // Places with a file before the run; the product folder is made when
    // the program or the configuration file is among them.
    int present;
    void (*arrange)(Uninstall&);
    // Places whose file the run removes, each with its line, and whether
    // the product folder goes too.
    int removed;
    bool folderRemoved;
    void (*check)(Uninstall&);
};

void PrintTo(const Leftovers& leftovers, std::ostream* out)
{
    *out << leftovers.name;
}

class UninstallLeftovers : public Uninstall,
                           public testing::WithParamInterface<Leftovers>
{
};

TEST_P(UninstallLeftovers, LogsExactlyWhatItRemoved)
{
    const Leftovers& c = GetParam();
    const Place places[] = { PROGRAM, CONFIGURATION, DESKTOP_LINK, START_MENU_LINK };
    if ( c.present & (PROGRAM | CONFIGURATION) )
        m_prefix.MakeFolder(ProductFolder);
    for ( Place place : places )
    {
        if ( c.present & place )
            Write(PathOf(place), "left by an install");
    }
    if ( c.arrange )
        c.arrange(*this);
    if ( HasFatalFailure() )
        return;
    const bool folderBefore = IsFolder(ProductFolder);

    Run();

    // The lines come in the run's order: the product folder's files, the
    // folder, then the links.
    std::string expected;
    for ( Place place : { PROGRAM, CONFIGURATION } )
    {
        if ( c.removed & place )
            expected += LineOf(place);
    }
    if ( c.folderRemoved )
        expected += FolderRemoved;
    for ( Place place : { DESKTOP_LINK, START_MENU_LINK } )
    {
        if ( c.removed & place )
            expected += LineOf(place);
    }
    EXPECT_EQ(expected + RemovalDone, UninstallLog());

    // What the log says is what is on disk.
    for ( Place place : places )
    {
        if ( c.present & place )
        {
            EXPECT_EQ((c.removed & place) == 0, IsFile(PathOf(place))) << PathOf(place);
        }
    }
    EXPECT_EQ(folderBefore && !c.folderRemoved, IsFolder(ProductFolder));
    if ( c.check )
        c.check(*this);

    Next();
    ExpectView(10, false, false, "Beeindigen");
}

const int ALL_PLACES = Uninstall::PROGRAM | Uninstall::CONFIGURATION
                       | Uninstall::DESKTOP_LINK | Uninstall::START_MENU_LINK;
const int BOTH_LINKS = Uninstall::DESKTOP_LINK | Uninstall::START_MENU_LINK;

const Leftovers LeftoversCases[] =
{
    { "EverythingWithTheConfigurationFile", ALL_PLACES, nullptr, ALL_PLACES, true,
      nullptr },
    { "NothingInstalled", 0, nullptr, 0, false, nullptr },
    { "OnlyTheStartMenuLink", Uninstall::START_MENU_LINK, nullptr,
      Uninstall::START_MENU_LINK, false, nullptr },
    // The folder is not empty, so it stays.
    { "AFolderThatHoldsOtherFiles", Uninstall::PROGRAM | Uninstall::CONFIGURATION,
      &Uninstall::AddOtherFile, Uninstall::PROGRAM | Uninstall::CONFIGURATION, false,
      &Uninstall::OtherFileKept },
    { "AFileNamedLikeTheProductFolder", Uninstall::DESKTOP_LINK,
      &Uninstall::PutFileAtTheProductFolder, Uninstall::DESKTOP_LINK, false,
      &Uninstall::FileAtTheProductFolderKept },
    { "AnInstallUnderAnotherBaseFolder", Uninstall::DESKTOP_LINK,
      &Uninstall::InstallUnderAnotherBaseFolder, Uninstall::DESKTOP_LINK, false,
      &Uninstall::OtherInstallKept },
    // The program stays, and with it its folder; the links go all the same.
    { "AProgramFileThatCannotBeRemoved", Uninstall::PROGRAM | BOTH_LINKS,
      &Uninstall::ProtectProgram, BOTH_LINKS, false, nullptr },
};

INSTANTIATE_TEST_SUITE_P(Cases, UninstallLeftovers, testing::ValuesIn(LeftoversCases),
                         [](const testing::TestParamInfo<Leftovers>& info)
                         { return std::string(info.param.name); });
