// What a text control shows, read from the native control itself: wxMSW's
// GetValue() turns the control's CR LF line breaks into LF, GTK's keeps
// them, and the tests check the line breaks the program writes.
#ifndef INSVELDRIX_TESTS_CONTROLTEXT_H
#define INSVELDRIX_TESTS_CONTROLTEXT_H

#include <string>

class wxTextCtrl;

namespace wxtest
{

// The control's text in UTF-8, line breaks as the control holds them.
std::string ShownText(const wxTextCtrl* ctrl);

} // namespace wxtest

#endif // INSVELDRIX_TESTS_CONTROLTEXT_H
