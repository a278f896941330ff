// Another install's program-file step, as a process of its own beside the
// wizard under test: stale temporaries removed, then the program written
// whole, exactly as the install does it.
//
//   insveldrix_other_install PROGRAM_FILE STOP_FILE
//       writes the program file over and over until STOP_FILE exists;
//       exits with 0 when every write succeeded.
//   insveldrix_other_install PROGRAM_FILE --killed-halfway
//       writes it once, but files may grow only to half the program: the
//       file-size limit's signal ends the process in mid-write.
#include "Payload.h"
#include "WholeFile.h"

#include <wx/string.h>

#include <cstdio>
#include <cstring>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

bool WriteProgram(const wxString& program)
{
    RemoveStaleTemporaries(program);
    const unsigned long error = ReplaceFileWhole(program, PayloadData(), PayloadSize());
    if ( error != 0 )
        std::fprintf(stderr, "other install: %s\n", std::strerror(static_cast<int>(error)));
    return error == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if ( argc != 3 )
        return 2;
    const wxString program = wxString::FromUTF8(argv[1]);

    if ( std::strcmp(argv[2], "--killed-halfway") == 0 )
    {
        const rlimit noCore = { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit half = { PayloadSize() / 2, PayloadSize() / 2 };
        setrlimit(RLIMIT_FSIZE, &half);
        signal(SIGXFSZ, SIG_DFL);
        WriteProgram(program);
        return 3; // not reached
    }

    bool allWritten = true;
    while ( access(argv[2], F_OK) != 0 )
        allWritten = WriteProgram(program) && allWritten;
    return allWritten ? 0 : 1;
}
