// The install run's time against writing the same bytes with plain system
// calls, and the wizard's peak memory after an install.
//
// All sides write into the same kind of temporary Wine-style prefix: the
// product folder under "C:\Program Files", the program file (the embedded
// payload, in one write) and a link on the Desktop and in the Start Menu.
// What an iteration wrote is removed outside the timed part. The wizard
// side runs MainFrame::RunInstall on a window made and shown as the
// installer shows it, with both shortcut boxes ticked. Needs a display:
//
//     export GSETTINGS_BACKEND=memory
//     xvfb-run -a -s "-screen 0 1280x1024x24" bench/insveldrix_install_bench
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

bool WriteWhole(const std::string& path, const void* data, std::size_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if ( fd < 0 )
        return false;
    const bool whole = write(fd, data, size) == static_cast<ssize_t>(size);
    return close(fd) == 0 && whole;
}

// The install's writes done directly: the program file written in place,
// or (replace) written beside it and renamed over it, as the install does.
bool PlainInstall(const InstallTargets& targets, bool replace)
{
    if ( mkdir(targets.folder.c_str(), 0777) != 0 )
        return false;

    bool written;
    if ( replace )
    {
        const std::string temporary = targets.program + ".tmp";
        written = WriteWhole(temporary, PayloadData(), PayloadSize())
                  && rename(temporary.c_str(), targets.program.c_str()) == 0;
    }
    else
        written = WriteWhole(targets.program, PayloadData(), PayloadSize());

    return written
           && WriteWhole(targets.desktopLink, LINK_STAND_IN.data(), LINK_STAND_IN.size())
           && WriteWhole(targets.startMenuLink, LINK_STAND_IN.data(), LINK_STAND_IN.size());
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
        .count();
}

// Mean seconds per install of each yardstick, for the wizard's ratios.
double g_plainSeconds = 0.0;
double g_replaceSeconds = 0.0;

double PlainRepeatedly(benchmark::State& state, bool replace)
{
    TempPrefix prefix;
    const InstallTargets targets(prefix);

    double total = 0.0;
    for ( auto _ : state )
    {
        const auto start = std::chrono::steady_clock::now();
        const bool done = PlainInstall(targets, replace);
        const double seconds = SecondsSince(start);
        if ( !done || !targets.Complete() )
        {
            state.SkipWithError("the plain writes failed");
            return 0.0;
        }
        state.SetIterationTime(seconds);
        total += seconds;
        targets.Remove();
    }
    return total / static_cast<double>(state.iterations());
}

void PlainWrite(benchmark::State& state)
{
    g_plainSeconds = PlainRepeatedly(state, false);
}

void PlainWriteReplace(benchmark::State& state)
{
    g_replaceSeconds = PlainRepeatedly(state, true);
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

void SetRatio(benchmark::State& state, const char* name, double wizard,
              double yardstick)
{
    if ( wizard > 0.0 && yardstick > 0.0 )
        state.counters[name] = wizard / yardstick;
}

// Registered after the yardsticks, so its ratios can be given when they ran.
void InstallRun(benchmark::State& state)
{
    if ( !g_toolkitStarted )
    {
        state.SkipWithError("the toolkit could not start: run under xvfb-run -a");
        return;
    }

    TempPrefix prefix;
    const InstallTargets targets(prefix);
    MainFrame* const frame = StartWizard();

    // The progress page runs an install when it comes on view.
    frame->ShowPage(6);
    targets.Remove();
    Pump();

    double total = 0.0;
    for ( auto _ : state )
    {
        const auto start = std::chrono::steady_clock::now();
        frame->RunInstall();
        const double seconds = SecondsSince(start);
        if ( !targets.Complete() )
        {
            state.SkipWithError("the install run did not write every file");
            break;
        }
        state.SetIterationTime(seconds);
        total += seconds;
        targets.Remove();
        Pump();
    }

    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_KiB"] = static_cast<double>(usage.ru_maxrss);

    if ( state.iterations() > 0 && !state.error_occurred() )
    {
        const double mean = total / static_cast<double>(state.iterations());
        SetRatio(state, "plain_ratio", mean, g_plainSeconds);
        SetRatio(state, "replace_ratio", mean, g_replaceSeconds);
    }

    frame->Destroy();
    Pump();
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

// Each run takes under a millisecond: many rounds give a steady mean.
BENCHMARK(PlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PlainWriteReplace)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(InstallRun)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if ( benchmark::ReportUnrecognizedArguments(argc, argv) )
        return 1;

    wxApp::SetInstance(new BenchApp);
    g_toolkitStarted = wxEntryStart(argc, argv);
    if ( g_toolkitStarted )
    {
        wxTheApp->CallOnInit();
        wxSetAssertHandler(OnAssert);
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if ( g_toolkitStarted )
        wxEntryCleanup();
    return 0;
}
