// The install run when the disk takes only part of the program file: a
// per-process file size limit stands in for a full disk, and only POSIX
// systems have one.
#include "Install.h"

#include "WxTest.h"

#include <signal.h>
#include <sys/resource.h>

using namespace wxtest;

TEST_F(Install, AShortWriteLeavesTheEarlierProgramWhole)
{
    m_prefix.MakeFolder(ProductFolder);
    const std::string earlier = "an earlier, working program";
    Write(ProgramFile, earlier);

    // Files may grow to a quarter of the program, no more.
    struct sigaction ignore = {}, saved;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &saved);
    rlimit limit, savedLimit;
    getrlimit(RLIMIT_FSIZE, &savedLimit);
    limit = savedLimit;
    limit.rlim_cur = Payload().size() / 4;
    setrlimit(RLIMIT_FSIZE, &limit);

    {
        ExpectLogErrors errors;
        RunWith(false, true);
        EXPECT_FALSE(errors.Messages().empty()) << "the user was not told";
    }

    setrlimit(RLIMIT_FSIZE, &savedLimit);
    sigaction(SIGXFSZ, &saved, NULL);

    EXPECT_EQ(std::string(FolderExists) + StartMenuLinked + Done,
              InstallLog());
    ExpectGauge(2, 3);
    EXPECT_EQ(earlier, Read(ProgramFile));
    EXPECT_EQ(std::vector<std::string>{ "VELDRIX-103.exe" },
              FolderContent(Host(ProductFolder)));
}
