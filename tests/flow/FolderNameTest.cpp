// The install into a folder whose name goes beyond ASCII, chosen with
// Browse: the same on every platform wherever the ANSI code page holds the
// name, which the shell's 8-bit calls take.
#include "Install.h"

#include "WinShell.h"

using namespace product;

TEST_F(Install, IntoAFolderWithAnAccent)
{
    const std::string base = "C:\\caf\u00e9";
    RunWith(true, true, base);

    EXPECT_EQ(std::string(FolderCreated) + FileCopied + DesktopLinked + StartMenuLinked
                  + InstallDone,
              InstallLog());
    const std::string folder = base + "\\VELDRIX-103";
    EXPECT_TRUE(Read(folder + "\\VELDRIX-103.exe") == Payload()) << "program file differs";

    // The links read back in the ANSI code page, as they were handed over.
    std::string ansiFolder;
    ASSERT_TRUE(ToAnsi(wxString::FromUTF8(folder), ansiFolder));
    const std::string ansiProgram = ansiFolder + "\\VELDRIX-103.exe";
    ExpectLink(DesktopLink(), DesktopDescription, ansiProgram,
               ansiProgram, ansiFolder);
    ExpectLink(StartMenuLink(), StartMenuDescription, ansiProgram, ansiProgram, ansiFolder);

    Next();
    ExpectView(8, false, false, "Beeindigen");
}
