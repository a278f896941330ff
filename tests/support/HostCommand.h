// Running a program of this host through the shell, for the tests that
// read files back with the host's own tools (Linux).
#ifndef INSVELDRIX_TESTS_HOSTCOMMAND_H
#define INSVELDRIX_TESTS_HOSTCOMMAND_H

#include <string>

// s in single quotes, as one word for the shell.
std::string ShellQuoted(const std::string& s);

// Runs command with /bin/sh; output gets what it wrote to its standard
// output. True when it ran and exited with 0.
bool RunHostCommand(const std::string& command, std::string& output);

#endif // INSVELDRIX_TESTS_HOSTCOMMAND_H
