// Driving the real wizard window in tests: made as the application makes
// it, clicked and typed into with real input events.
#ifndef INSVELDRIX_TESTS_WIZARD_H
#define INSVELDRIX_TESTS_WIZARD_H

#include "MainFrame.h"

#include <wx/string.h>
#include <wx/window.h>

#include <vector>

namespace wxtest
{

// The window as MainApp::OnInit makes it, still hidden.
MainFrame* NewMainFrame();

// The window as the user first sees it: made, sized and shown as
// MainApp::OnInit does, and on screen.
MainFrame* StartWizard();

// Closes the window, if it still exists, and lets the toolkit delete it.
void CloseWizard(MainFrame* frame);

// A real mouse click in the middle of win; returns once the control has
// handled it (and, for a button, once the click has reached the frame).
void Click(wxWindow* win);

// Real key presses into win, which gets the focus first.
void Type(wxWindow* win, const wxString& text);

// The children of parent that are of class T, in creation order.
template <class T>
std::vector<T*> ChildrenOf(wxWindow* parent)
{
    std::vector<T*> found;
    for ( wxWindow* child : parent->GetChildren() )
    {
        if ( T* const t = dynamic_cast<T*>(child) )
            found.push_back(t);
    }
    return found;
}

// The page panels by page number (1 to 10); NULL for others.
wxWindow* PagePanel(MainFrame* frame, int page);

// The page whose panel is on view, or 0 when not exactly one is.
int PageOnView(MainFrame* frame);

} // namespace wxtest

#endif // INSVELDRIX_TESTS_WIZARD_H
