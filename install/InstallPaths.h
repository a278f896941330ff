// Where the install puts the product and where the uninstall looks for it:
// every path is a folder followed by fixed pieces, each piece beginning with
// its separator.
#ifndef INSVELDRIX_INSTALL_INSTALLPATHS_H
#define INSVELDRIX_INSTALL_INSTALLPATHS_H

#include <wx/string.h>

// The base folder the options page starts with, and the only one the
// uninstall looks in.
extern const char DefaultBaseFolder[];

// base\VELDRIX-103, the base as it is: a base that ends in a separator (a
// drive root) gives two in a row.
wxString ProductFolder(const wxString& base);

// base\VELDRIX-103\VELDRIX-103.exe, the base as it is: what the shortcuts
// start.
wxString ProgramFile(const wxString& base);

// The program file that the install writes: as ProgramFile, but from a base
// with one trailing separator fewer, so that at a drive root the path has a
// single one.
wxString WrittenProgramFile(const wxString& base);

// base\VELDRIX-103\VELDRIX-103.txt, where the installed program keeps its
// settings.
wxString SettingsFile(const wxString& base);

// The shortcut in a Desktop or Start Menu folder.
wxString LinkFile(const wxString& folder);

#endif // INSVELDRIX_INSTALL_INSTALLPATHS_H
