// How the start-up benchmark's programs report that their window is up.
//
// The driver hands each program the write end of a pipe, its number in
// the environment variable below. Once the window has been painted and
// the toolkit has gone idle after that paint (so every control of the
// window has been drawn), the program writes one byte there and closes
// its window, which ends it. Without the variable the program just runs.
#ifndef INSVELDRIX_BENCH_STARTSIGNAL_H
#define INSVELDRIX_BENCH_STARTSIGNAL_H

class wxFrame;

#define START_SIGNAL_VARIABLE "INSVELDRIX_BENCH_FD"

// Call before the frame is first shown.
void SignalWhenPainted(wxFrame* frame);

#endif // INSVELDRIX_BENCH_STARTSIGNAL_H
