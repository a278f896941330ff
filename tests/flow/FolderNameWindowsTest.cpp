// A folder whose name the ANSI code page cannot hold (安 in code page 1252)
// cannot be handed to the shell's and the runtime's 8-bit calls. On Windows
// the install into it fails and says so; elsewhere our stand-ins take UTF-8,
// and the same name installs.
#include "Install.h"

#include "WinShell.h"
#include "WxTest.h"

using namespace product;

TEST_F(Install, IntoAFolderTheCodePageCannotNameFails)
{
    const std::string base = "C:\\\u5b89\u88c5";
    std::string ansi;
    if ( ToAnsi(wxString::FromUTF8(base), ansi) )
        GTEST_SKIP() << "the ANSI code page here holds " << base;

    {
        wxtest::ExpectLogErrors errors;
        RunWith(true, true, base);
        EXPECT_EQ(1u, errors.Messages().size()) << "the program file's error";
    }
    EXPECT_EQ("", InstallLog());
    EXPECT_EQ(NeitherMade, FailedLog());
    ExpectGauge(3, 4);

    EXPECT_TRUE(std::filesystem::is_empty(OnDisk(base))) << "something was written";
    EXPECT_FALSE(std::filesystem::exists(OnDisk(DesktopLink())));
    EXPECT_FALSE(std::filesystem::exists(OnDisk(StartMenuLink())));

    Next();
    ExpectView(9, false, false, "Beeindigen");
}
