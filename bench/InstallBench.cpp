// The install run's time against writing the same bytes with plain system
// calls, and the wizard's peak memory after installs.
//
// All sides write into the same kind of temporary Wine-style prefix: the
// product folder under "C:\Program Files", the program file (the embedded
// payload, in one write) and a link on the Desktop and in the Start Menu.
// The wizard side runs MainFrame::RunInstall on a window made and shown as
// the installer shows it, with both shortcut boxes ticked. The three sides
// run in turn, round after round, so that whatever else the machine does
// touches all alike; the ratios are those of the medians. What a round wrote
// is removed outside the timed part. It needs a display and makes one of
// its own; it runs as it is:
//
//     bench/insveldrix_install_bench
#include "BenchRun.h"
#include "InstallPaths.h"
#include "MainFrame.h"
#include "Payload.h"
#include "StartUp.h"
#include "TempPrefix.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool g_toolkitStarted = false;

// Stands for a shortcut: about the size of the links the install writes.
const std::vector<char> LINK_STAND_IN(500, 'L');

// The host paths of everything an install writes.
struct InstallTargets
{
    explicit InstallTargets(const TempPrefix& prefix)
        : folder(prefix.Host(ProductFolder(DefaultBaseFolder).utf8_string())),
          program(prefix.Host(ProgramFile(DefaultBaseFolder).utf8_string())),
          desktopLink(prefix.Host(LinkFile(TempPrefix::DesktopPath()).utf8_string())),
          startMenuLink(prefix.Host(LinkFile(TempPrefix::StartMenuPath()).utf8_string()))
    {
    }

    // Whether the program file holds the payload's size and both links exist.
    bool Complete() const
    {
        struct stat info;
        return stat(program.c_str(), &info) == 0
               && static_cast<std::size_t>(info.st_size) == PayloadSize()
               && stat(desktopLink.c_str(), &info) == 0
               && stat(startMenuLink.c_str(), &info) == 0;
    }

    void Remove() const
    {
        unlink(program.c_str());
        unlink(desktopLink.c_str());
        unlink(startMenuLink.c_str());
        rmdir(folder.c_str());
    }

    std::string folder;
    std::string program;
    std::string desktopLink;
    std::string startMenuLink;
};

// Lets the toolkit handle what the last step left pending.
void Pump()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

// Writes data as the file at path in one write: in place, or through a
// temporary beside it, made exclusively, that then takes the file's name.
bool WriteWhole(const std::string& path, const void* data, std::size_t size,
                bool throughTemporary)
{
    const std::string target = throughTemporary ? path + ".tmp" : path;
    const int fd = open(target.c_str(),
                        O_WRONLY | O_CREAT | (throughTemporary ? O_EXCL : O_TRUNC),
                        0666);
    if ( fd < 0 )
        return false;
    const bool whole = write(fd, data, size) == static_cast<ssize_t>(size);
    return close(fd) == 0 && whole
           && (!throughTemporary || rename(target.c_str(), path.c_str()) == 0);
}

// The install's writes done directly, every file in place or every file
// through a temporary, as the install writes them.
bool PlainInstall(const InstallTargets& targets, bool throughTemporaries)
{
    return mkdir(targets.folder.c_str(), 0777) == 0
           && WriteWhole(targets.program, PayloadData(), PayloadSize(),
                         throughTemporaries)
           && WriteWhole(targets.desktopLink, LINK_STAND_IN.data(),
                         LINK_STAND_IN.size(), throughTemporaries)
           && WriteWhole(targets.startMenuLink, LINK_STAND_IN.data(),
                         LINK_STAND_IN.size(), throughTemporaries);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now() - start)
        .count();
}

// The window as the installer makes and shows it, with the progress page
// on view and both shortcut boxes ticked.
MainFrame* StartWizard()
{
    MainFrame* const frame = NewWizardWindow();
    ShowWizardWindow(frame);

    wxStopWatch watch;
    while ( !frame->IsShownOnScreen() && watch.Time() < 5000 )
    {
        Pump();
        wxMilliSleep(5);
    }

    frame->m_desktopCheck->SetValue(true);
    frame->m_startMenuCheck->SetValue(true);
    return frame;
}

// One side of the comparison: what it does in a round, and how long each
// round took (ms).
struct Side
{
    const char* name;
    std::function<bool()> run;
    std::vector<double> ms;
};

// Each round takes a few milliseconds.
const int ROUNDS = 300;

void InstallRun(benchmark::State& state)
{
    if ( !g_toolkitStarted )
    {
        state.SkipWithError("the toolkit could not start");
        return;
    }

    TempPrefix prefix;
    const InstallTargets targets(prefix);
    MainFrame* const frame = StartWizard();

    // The progress page runs an install when it comes on view.
    frame->ShowPage(6);
    targets.Remove();
    Pump();

    Side sides[] = {
        { "plain writes in place", [&] { return PlainInstall(targets, false); }, {} },
        { "plain writes through temporaries", [&] { return PlainInstall(targets, true); }, {} },
        { "install run", [&] { frame->RunInstall(); return true; }, {} },
    };
    Side& inPlace = sides[0];
    Side& throughTemporaries = sides[1];
    Side& wizard = sides[2];

    for ( auto _ : state )
    {
        for ( Side& side : sides )
        {
            const auto start = std::chrono::steady_clock::now();
            const bool done = side.run();
            side.ms.push_back(MillisecondsSince(start));
            if ( !done || !targets.Complete() )
            {
                state.SkipWithError((std::string(side.name) + " did not write every file").c_str());
                break;
            }
            targets.Remove();
            Pump();
        }
        if ( state.error_occurred() )
            break;
        state.SetIterationTime(wizard.ms.back() / 1000.0);
    }

    frame->Destroy();
    Pump();
    if ( state.error_occurred() )
        return;

    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_KiB"] = static_cast<double>(usage.ru_maxrss);

    const Figures wizardMs = Summarise(wizard.ms);
    const double ratio = wizardMs.median / Summarise(throughTemporaries.ms).median;
    state.counters["replace_ratio"] = ratio;
    state.counters["plain_ratio"] = wizardMs.median / Summarise(inPlace.ms).median;

    AddHeading("One install, " + std::to_string(state.iterations())
               + " rounds of the three in turn (ms)");
    for ( const Side& side : sides )
        AddFigures(side.name, Summarise(side.ms));
    AddFigures("install run / through temporaries, round by round",
               Summarise(Ratios(wizard.ms, throughTemporaries.ms)));
    AddValue("install run / through temporaries, ratio of the medians", ratio,
             "goal: at most 1.50");
    AddValue("install run / in place, ratio of the medians",
             state.counters["plain_ratio"], "");
}

// The toolkit started without its main loop, as the window needs it.
class BenchApp : public wxApp
{
public:
    // The base class would parse the benchmark's command line.
    bool OnInit() override { return true; }
};

// An assertion of the toolkit would open a dialog and hang the run.
void OnAssert(const wxString& file, int line, const wxString& func,
              const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "wx assertion at %s:%d in %s: %s %s\n",
                 file.utf8_str().data(), line, func.utf8_str().data(),
                 cond.utf8_str().data(), msg.utf8_str().data());
}

} // namespace

BENCHMARK(InstallRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(ROUNDS);

int main(int argc, char** argv)
{
    const PrivateDisplay display;
    if ( !StartRun(argc, argv, display) )
        return 1;

    wxApp::SetInstance(new BenchApp);
    g_toolkitStarted = wxEntryStart(argc, argv);
    if ( g_toolkitStarted )
    {
        wxTheApp->CallOnInit();
        wxSetAssertHandler(OnAssert);
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }

    RunAndSummarise();

    if ( g_toolkitStarted )
        wxEntryCleanup();
    return 0;
}
