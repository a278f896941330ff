// The Windows edit control's own text, which GetValue() would hand back
// with LF for each CR LF.
#include "ControlText.h"

#include <wx/msw/wrapwin.h>
#include <wx/textctrl.h>

#include <vector>

namespace wxtest
{

std::string ShownText(const wxTextCtrl* ctrl)
{
    const HWND hwnd = static_cast<HWND>(ctrl->GetHWND());
    std::vector<wchar_t> text(GetWindowTextLengthW(hwnd) + 1, L'\0');
    GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
    return wxString(text.data()).utf8_string();
}

} // namespace wxtest
