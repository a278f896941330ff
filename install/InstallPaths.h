// Names the install and the uninstall agree on.
#ifndef INSVELDRIX_INSTALL_INSTALLPATHS_H
#define INSVELDRIX_INSTALL_INSTALLPATHS_H

// Each piece begins with its separator and is appended to a folder.
#define PRODUCT_FOLDER_PIECE "\\VELDRIX-103"
#define PROGRAM_FILE_PIECE "\\VELDRIX-103.exe"
#define LINK_FILE_PIECE "\\VELDRIX(103).lnk"

#endif // INSVELDRIX_INSTALL_INSTALLPATHS_H
