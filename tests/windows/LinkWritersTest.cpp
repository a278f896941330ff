// Our Linux link writer against the platform's own: CreateShortcut over
// our stand-ins here, and CreateShortcut over Wine's IShellLinkA in the
// cross build's link tool, given the same arguments. Both links must read
// back alike with lnkinfo, and Wine's shell link must load ours as it loads
// its own.
//
// Runs inside tools/wine-session.sh: both writers write into that
// session's prefix, ours through $WINEPREFIX as the installer would.
#include "Processes.h"
#include "LinkReader.h"
#include "Shortcut.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const char FOLDER[] = "C:\\linkwriters";
const char PROGRAM[] = "c:\\VELDRIX-103\\VELDRIX-103.exe";

struct LinkCase
{
    const char* what;
    const char* target;
    const char* arguments;
    const char* description;
    int showCommand;
    const char* workingDirectory;
    const char* iconFile;
    int iconIndex;
};

const LinkCase CASES[] = {
    { "the installer's desktop link", PROGRAM, "",
      "Software for VELDRIX 2-axis inclinometer", 1, "c:\\VELDRIX-103", PROGRAM, 0 },
    { "every string set, another icon and show command, a missing target",
      "c:\\Elsewhere\\calibrate.exe", "/axis \"x y\" -v", "VELDRIX", 3,
      "c:\\Elsewhere", "c:\\icons.dll", 7 },
    { "optional strings empty, show command left to the link", PROGRAM, "", "", 0,
      "", "", 0 },
    { "paths with a doubled separator, as an install into a drive's root makes",
      "c:\\\\VELDRIX-103\\VELDRIX-103.exe", "", "VELDRIX", 7, "c:\\\\VELDRIX-103",
      "c:\\\\VELDRIX-103\\VELDRIX-103.exe", 2 },
};

// Runs the link tool under Wine; true when it did what it was asked.
bool RunLinkTool(const std::vector<std::string>& args, std::string& output)
{
    std::vector<std::string> command = { "wine", INSVELDRIX_LINKTOOL };
    command.insert(command.end(), args.begin(), args.end());
    int exitCode = -1;
    output = Output(command, &exitCode);
    return exitCode == 0;
}

// What Wine's shell link loads from a file, from the tool's "name=value"
// lines (Windows line ends).
LinkFields LoadedByWine(const std::string& link)
{
    std::string output;
    EXPECT_TRUE(RunLinkTool({ "read", link }, output)) << link << ": " << output;
    std::map<std::string, std::string> values;
    std::istringstream lines(output);
    std::string line;
    while ( std::getline(lines, line) )
    {
        if ( !line.empty() && line.back() == '\r' )
            line.pop_back();
        const std::size_t equals = line.find('=');
        if ( equals != std::string::npos )
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    LinkFields fields;
    fields.localPath = values["localPath"];
    fields.description = values["description"];
    fields.workingDirectory = values["workingDirectory"];
    fields.arguments = values["arguments"];
    fields.iconLocation = values["iconLocation"];
    fields.iconIndex = std::atoi(values["iconIndex"].c_str());
    fields.showCommand = std::atoi(values["showCommand"].c_str());
    return fields;
}

LinkFields ReadWithLnkinfo(const std::string& link)
{
    LinkFields fields;
    std::string error;
    EXPECT_TRUE(ReadLink(HostOnDriveC(link), fields, error)) << link << ": " << error;
    return fields;
}

// The drive letter's case is the writer's own: Wine keeps it as given,
// ours makes it upper case. Everything else must match byte for byte.
void ExpectAlike(const LinkFields& expected, const LinkFields& actual)
{
    EXPECT_EQ(LowerCase(expected.localPath), LowerCase(actual.localPath));
    EXPECT_EQ(expected.description, actual.description);
    EXPECT_EQ(expected.workingDirectory, actual.workingDirectory);
    EXPECT_EQ(expected.arguments, actual.arguments);
    EXPECT_EQ(expected.iconLocation, actual.iconLocation);
    EXPECT_EQ(expected.iconIndex, actual.iconIndex);
}

class LinkWritersTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(nullptr, std::getenv("WINE_SESSION_DIR"))
            << "run me inside tools/wine-session.sh";
        fs::create_directories(HostOnDriveC(FOLDER));
        // The installed program, so that both shells see an existing target.
        fs::create_directories(HostOnDriveC("c:\\VELDRIX-103"));
        std::FILE* program = std::fopen(HostOnDriveC(PROGRAM).c_str(), "wb");
        ASSERT_NE(nullptr, program);
        std::fclose(program);
    }

    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }

    // Writes the case's link with both writers: ours, then Wine's.
    static void WriteBoth(const LinkCase& c, const std::string& ours,
                          const std::string& wines)
    {
        EXPECT_EQ(S_OK, CreateShortcut(c.target, c.arguments, ours.c_str(),
                                       c.description, c.showCommand,
                                       c.workingDirectory, c.iconFile, c.iconIndex));
        std::string output;
        EXPECT_TRUE(RunLinkTool({ "write", wines, c.target, c.arguments,
                                  c.description, std::to_string(c.showCommand),
                                  c.workingDirectory, c.iconFile,
                                  std::to_string(c.iconIndex) },
                                output))
            << output;
    }
};

TEST_F(LinkWritersTest, BothLinksReadAlike)
{
    int n = 0;
    for ( const LinkCase& c : CASES )
    {
        SCOPED_TRACE(c.what);
        const std::string ours = std::string(FOLDER) + "\\ours" + std::to_string(n) + ".lnk";
        const std::string wines = std::string(FOLDER) + "\\wine" + std::to_string(n) + ".lnk";
        ++n;
        WriteBoth(c, ours, wines);

        // lnkinfo reads both files alike, the stored show command too.
        const LinkFields fromWines = ReadWithLnkinfo(wines);
        const LinkFields fromOurs = ReadWithLnkinfo(ours);
        ExpectAlike(fromWines, fromOurs);
        EXPECT_EQ(fromWines.showCommand, fromOurs.showCommand);
        EXPECT_EQ(c.showCommand > 0 ? c.showCommand : 1, fromOurs.showCommand);

        // Wine's shell link loads ours as it loads its own.
        const LinkFields loadedWines = LoadedByWine(wines);
        const LinkFields loadedOurs = LoadedByWine(ours);
        ExpectAlike(loadedWines, loadedOurs);
        EXPECT_EQ(loadedWines.showCommand, loadedOurs.showCommand);

        // And what it loads from ours is what was asked for; only the
        // target is the full path that the shell makes of it.
        EXPECT_EQ(c.description, loadedOurs.description);
        EXPECT_EQ(c.workingDirectory, loadedOurs.workingDirectory);
        EXPECT_EQ(c.arguments, loadedOurs.arguments);
        EXPECT_EQ(c.iconFile, loadedOurs.iconLocation);
        EXPECT_EQ(*c.iconFile ? c.iconIndex : 0, loadedOurs.iconIndex);
    }
}

} // namespace
