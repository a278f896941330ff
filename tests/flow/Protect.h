// Places the install and the uninstall must fail to change, made the way
// the platform can. Each call does its whole change or none: it returns
// the change's undo, which the caller keeps before it checks anything so
// that the undo runs however the test ends, or an empty function with the
// reason in why.
#ifndef INSVELDRIX_TESTS_PROTECT_H
#define INSVELDRIX_TESTS_PROTECT_H

#include <filesystem>
#include <functional>
#include <string>

using Undo = std::function<void()>;

// Linux only: nothing can be made, removed or renamed in the folder, not even
// by root: a read-only bind mount of the folder for root, its permissions
// for anybody else.
Undo MakeFolderReadOnly(const std::filesystem::path& folder, std::string& why);

// A file that stays where it is when it is deleted. On Linux its folder
// is made read-only as above (so the folder can be neither changed nor
// removed); on Windows the file gets the read-only attribute, which the
// system's DeleteFile refuses.
Undo MakeFileUndeletable(const std::filesystem::path& file, std::string& why);

#endif // INSVELDRIX_TESTS_PROTECT_H
