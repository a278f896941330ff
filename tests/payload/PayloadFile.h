// The program file on disk, as the payload tests see it.
#ifndef INSVELDRIX_TESTS_PAYLOADFILE_H
#define INSVELDRIX_TESTS_PAYLOADFILE_H

#include <cstddef>

// The size of the stand-in that the build embeds without a program file.
inline const std::size_t StandInSize = 2719744;

#endif // INSVELDRIX_TESTS_PAYLOADFILE_H
