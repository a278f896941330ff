// What the tests expect of the installed product: its paths and the lines
// the install and uninstall write, written down here once, independent of
// the code under test.
#ifndef INSVELDRIX_TESTS_PRODUCT_H
#define INSVELDRIX_TESTS_PRODUCT_H

#include <string>

namespace product
{

// Paths under the default base folder, as the wizard spells them.
inline constexpr char BaseFolder[] = "c:\\Program Files";
inline constexpr char ProductFolder[] = "c:\\Program Files\\VELDRIX-103";
inline constexpr char ProgramFile[] = "c:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe";
inline constexpr char ConfigurationFile[] =
    "c:\\Program Files\\VELDRIX-103\\VELDRIX-103.txt";
// The program as a link stores its target: a full path, the drive upper case.
inline constexpr char LinkTarget[] = "C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe";

// The link's name in the Desktop and Start Menu folders, with its separator.
inline constexpr char LinkName[] = "\\VELDRIX(103).lnk";

inline constexpr char DesktopDescription[] = "Software for VELDRIX 2-axis inclinometer";
inline constexpr char StartMenuDescription[] = "VELDRIX";

// The install's log.
inline constexpr char FolderCreated[] = "Directory VELDRIX-103 created \r\n";
inline constexpr char FolderExists[] = "Directory VELDRIX-103 already exists \r\n";
inline constexpr char FileCopied[] = "File copied : VELDRIX-103.exe\r\n";
inline constexpr char DesktopLinked[] = "Desktop shortcut created : VELDRIX (1.0.3)\r\n";
inline constexpr char StartMenuLinked[] = "Start Menu shortcut created : VELDRIX (1.0.3)\r\n";
inline constexpr char InstallDone[] = "\r\n Installatie gereed !\r\n";

// Page 9's reasons: a folder that is missing before the install, and an
// install that could not put the program in place.
inline std::string FolderMissing(const std::string& folder)
{
    return "Directory not exists : " + folder + "\r\n";
}
inline constexpr char FileNotCopied[] = "File not copied : VELDRIX-103.exe\r\n";
inline constexpr char NeitherMade[] =
    "Directory VELDRIX-103 not created \r\nFile not copied : VELDRIX-103.exe\r\n";

// The uninstall's log.
inline constexpr char ProgramRemoved[] = "File VELDRIX-103.exe removed \r\n";
inline constexpr char ConfigurationRemoved[] = "File VELDRIX-103.txt removed \r\n";
inline constexpr char FolderRemoved[] = "Directory VELDRIX-103 removed \r\n";
inline std::string LinkRemoved(const std::string& link)
{
    return "File " + link + " removed !\r\n";
}
inline constexpr char RemovalDone[] = "\r\n Verwijdering voltooid !\r\n";

} // namespace product

#endif // INSVELDRIX_TESTS_PRODUCT_H
