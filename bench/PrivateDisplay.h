// An X display of the benchmark's own, up for the whole run.
//
// A start-up measured on a display that a wrapper such as xvfb-run hands
// over meets a freshly reset server each time the last client has left
// (GTK then probes OpenGL again, which costs more than the programs
// themselves): the server here runs with -noreset, so every start after
// the first meets the same warm server.
#ifndef INSVELDRIX_BENCH_PRIVATEDISPLAY_H
#define INSVELDRIX_BENCH_PRIVATEDISPLAY_H

#include <string>

#include <sys/types.h>

class PrivateDisplay
{
public:
    // Starts Xvfb on a display number it picks itself and points DISPLAY
    // at it; Error() says why when that failed.
    PrivateDisplay();
    // Stops the server.
    ~PrivateDisplay();

    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& Error() const { return m_error; }

private:
    pid_t m_pid;
    std::string m_error;
};

#endif // INSVELDRIX_BENCH_PRIVATEDISPLAY_H
