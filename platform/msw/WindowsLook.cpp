// On Windows the fonts and buttons are the platform's own.
#include "WindowsLook.h"

void UseWindowsFontMetrics()
{
}

wxButton* NewWindowsSizedButton(wxWindow* parent, wxWindowID id,
                                const wxString& label, const wxPoint& pos,
                                const wxSize& size, long style,
                                const wxValidator& validator,
                                const wxString& name)
{
    return new wxButton(parent, id, label, pos, size, style, validator, name);
}
