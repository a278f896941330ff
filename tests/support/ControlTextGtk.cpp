// GTK's text buffer keeps what was written, and GetValue() hands it back.
#include "ControlText.h"

#include <wx/textctrl.h>

namespace wxtest
{

std::string ShownText(const wxTextCtrl* ctrl)
{
    return ctrl->GetValue().utf8_string();
}

} // namespace wxtest
