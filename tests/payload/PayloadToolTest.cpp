// The embedded program file as the build host's tools see it: `file` names
// its kind, and the build's own tool writes the stand-in for it. Both are
// programs of the build host.

#include "FileBytes.h"
#include "PayloadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::string Quoted(const std::string& s)
{
    return "'" + s + "'";
}

// Runs a shell command and returns its exit code (-1 if it did not exit).
int RunCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a shell command and returns what it printed.
std::string CommandOutput(const std::string& command)
{
    std::string out;
    if ( FILE* pipe = popen(command.c_str(), "r") )
    {
        char buf[256];
        while ( std::fgets(buf, sizeof(buf), pipe) )
            out += buf;
        pclose(pipe);
    }
    return out;
}

TEST(PayloadTest, FileSaysPe32ForIntel386)
{
    const std::string kind = CommandOutput("file -b " + Quoted(INSVELDRIX_PAYLOAD_FILE));
    EXPECT_NE(kind.find("PE32 executable"), std::string::npos) << kind;
    EXPECT_NE(kind.find("Intel 80386"), std::string::npos) << kind;
}

// ----------------------------------------------------------------------------
// The tool that writes the stand-in
// ----------------------------------------------------------------------------

class MakePayloadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "payload-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }

    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    static int Run(const std::string& args)
    {
        return RunCommand(Quoted(INSVELDRIX_MAKE_PAYLOAD) + " " + args);
    }

    int RunTo(const fs::path& out) const { return Run(Quoted(out.string())); }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for ( const fs::directory_entry& e : fs::directory_iterator(m_dir) )
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

TEST_F(MakePayloadTest, WritesTheSameBytesOnEveryRun)
{
    ASSERT_EQ(RunTo(m_dir / "a.exe"), 0);
    ASSERT_EQ(RunTo(m_dir / "b.exe"), 0);

    const std::string a = ReadWholeFile(m_dir / "a.exe");
    EXPECT_EQ(a.size(), StandInSize);
    EXPECT_TRUE(a == ReadWholeFile(m_dir / "b.exe"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{ "a.exe", "b.exe" }))
        << "no temporary file may stay behind";
}

TEST_F(MakePayloadTest, ReplacesALongerFileWhole)
{
    const fs::path out = m_dir / "VELDRIX-103.exe";
    std::ofstream(out, std::ios::binary) << std::string(StandInSize + 4096, 'x');

    ASSERT_EQ(RunTo(out), 0);
    const std::string bytes = ReadWholeFile(out);
    ASSERT_EQ(bytes.size(), StandInSize);
    EXPECT_EQ(bytes.substr(0, 2), "MZ");
}

// Each failure must end with a non-zero code and leave the folder as it was.
TEST_F(MakePayloadTest, FailsWithoutLeavingFilesBehind)
{
    fs::create_directory(m_dir / "taken.exe");          // a folder in the way
    const struct
    {
        const char* what;
        std::string args;
    } cases[] =
    {
        { "no output named",    "" },
        { "two outputs named",  Quoted((m_dir / "a.exe").string()) + " "
                                + Quoted((m_dir / "b.exe").string()) },
        { "missing folder",     Quoted((m_dir / "missing" / "a.exe").string()) },
        { "folder as output",   Quoted((m_dir / "taken.exe").string()) },
    };

    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Run(c.args + " 2>/dev/null"), 0);
        EXPECT_EQ(Entries(), std::vector<std::string>{ "taken.exe" });
        EXPECT_TRUE(fs::is_empty(m_dir / "taken.exe"));
    }
}

} // anonymous namespace
