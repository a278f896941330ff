// The runner of other programs: what the tests hand it must reach the
// program as it is, and what the program does must come back as it did.
#include "Processes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Arguments that a shell would split, expand or end early.
TEST(Processes, ArgumentsReachTheProgramAsTheyAre)
{
    const std::vector<std::string> arguments = {
        "it's", "two words", "", "\"double\"", "$HOME", "`id`", "*", "a\\b",
        "x'; exit 7; '", "line\nbreak", "-n",
    };
    std::vector<std::string> args = { "printf", "[%s]" };
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::string expected;
    for ( const std::string& a : arguments )
        expected += "[" + a + "]";

    int exitCode = -1;
    EXPECT_EQ(expected, Output(args, &exitCode));
    EXPECT_EQ(0, exitCode);
}

TEST(Processes, ExitCodes)
{
    const struct
    {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        { "success", { "true" }, 0 },
        { "failure", { "sh", "-c", "exit 7" }, 7 },
        { "killed by a signal", { "sh", "-c", "kill -9 $$" }, -1 },
        { "no such program", { "insveldrix-no-such-program" }, -1 },
        { "nothing to run", {}, -1 },
    };
    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.what);
        int exitCode = -2;
        Output(c.args, &exitCode);
        EXPECT_EQ(c.exitCode, exitCode);
        EXPECT_EQ(c.exitCode, RunProgram(c.args));
    }
}

TEST(Processes, ErrorOutputGoesWhereAsked)
{
    const std::vector<std::string> args = { "sh", "-c", "echo out; echo error >&2" };
    EXPECT_EQ("out\n", Output(args, nullptr, Stderr::Dropped));
    EXPECT_EQ("out\nerror\n", Output(args, nullptr, Stderr::Merged));
}

} // namespace
