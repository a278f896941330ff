// The yardstick of the exe's size report (tools/size-report.sh): the
// smallest toolkit program with a window, one frame holding one button.
// Built for Windows exactly as insVELDRIX.exe is, its size is what the
// toolkit, the C++ runtime and the C runtime add to any such program.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

class SizeYardstickApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxFrame* const frame = new wxFrame(NULL, wxID_ANY, "Minimal");
        new wxButton(frame, wxID_OK, "OK");
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

IMPLEMENT_APP(SizeYardstickApp)
