// A file's bytes, read whole, for tests that compare or look into files.
#ifndef INSVELDRIX_TESTS_FILEBYTES_H
#define INSVELDRIX_TESTS_FILEBYTES_H

#include <filesystem>
#include <string>

// Every byte of the file, as it is on disk (no line-end conversion).
// Throws std::runtime_error when it cannot be opened or read to its end:
// a missing file never reads like an empty one.
std::string ReadWholeFile(const std::filesystem::path& path);

#endif // INSVELDRIX_TESTS_FILEBYTES_H
