// The embedded program file as the build host's tools see it: `file` names
// its kind, and the build's own tool writes the stand-in for it. Both are
// programs of the build host.

#include "FileBytes.h"
#include "PayloadFile.h"
#include "Processes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

TEST(PayloadTest, FileSaysPe32ForIntel386)
{
    const std::string kind = Output({ "file", "-b", INSVELDRIX_PAYLOAD_FILE });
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

    // The tool's exit code, given these arguments.
    static int MakePayload(const std::vector<fs::path>& outputs,
                           Stderr errors = Stderr::Shown)
    {
        std::vector<std::string> args = { INSVELDRIX_MAKE_PAYLOAD };
        for ( const fs::path& out : outputs )
            args.push_back(out.string());
        return RunProgram(args, errors);
    }

    static int RunTo(const fs::path& out) { return MakePayload({ out }); }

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
        std::vector<fs::path> outputs;
    } cases[] =
    {
        { "no output named",    {} },
        { "two outputs named",  { m_dir / "a.exe", m_dir / "b.exe" } },
        { "missing folder",     { m_dir / "missing" / "a.exe" } },
        { "folder as output",   { m_dir / "taken.exe" } },
    };

    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.what);
        EXPECT_NE(MakePayload(c.outputs, Stderr::Dropped), 0);
        EXPECT_EQ(Entries(), std::vector<std::string>{ "taken.exe" });
        EXPECT_TRUE(fs::is_empty(m_dir / "taken.exe"));
    }
}

} // anonymous namespace
