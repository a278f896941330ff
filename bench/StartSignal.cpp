#include "StartSignal.h"

#include <wx/frame.h>

#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace
{

struct SignalState
{
    int fd;
    bool painted;
};

} // namespace

void SignalWhenPainted(wxFrame* frame)
{
    const char* const value = std::getenv(START_SIGNAL_VARIABLE);
    if ( value == nullptr )
        return;

    const std::shared_ptr<SignalState> state =
        std::make_shared<SignalState>(SignalState{ std::atoi(value), false });

    // Skipped, so that the window paints itself as it always does.
    frame->Bind(wxEVT_PAINT, [state](wxPaintEvent& event)
    {
        state->painted = true;
        event.Skip();
    });

    // A paint only starts the drawing of the window; the children are drawn
    // in the same pass, which is over once the toolkit goes idle.
    frame->Bind(wxEVT_IDLE, [frame, state](wxIdleEvent& event)
    {
        event.Skip();
        if ( !state->painted || state->fd < 0 )
            return;

        const char byte = 1;
        const ssize_t written = write(state->fd, &byte, 1);
        wxUnusedVar(written); // the driver sees a missing byte as end of file
        close(state->fd);
        state->fd = -1;
        frame->Close();
        // The closed frame is deleted, and the program ended, in the next
        // round of idle processing, which nothing else would start.
        event.RequestMore();
    });
}
