// Writing a file so that it holds either all of the new bytes or whatever it
// held before, never a part and never a stranger's file: the bytes go into a
// temporary beside it that this call alone made, which then takes the file's
// place.
#ifndef INSVELDRIX_PLATFORM_WHOLEFILE_H
#define INSVELDRIX_PLATFORM_WHOLEFILE_H

#include <wx/string.h>

#include <cstddef>

// Writes size bytes of data as the file at hostPath. The temporary is always
// a new file, "<name>.<process>-<count>.tmp" in the same folder: an existing
// name, and so a link laid there, is never opened. An existing file is
// replaced as on Windows: not when it is read-only, nor when it is a folder.
// Returns 0, or the system's error code (errno, or a Win32 error on Windows)
// for wxLogSysError.
unsigned long ReplaceFileWhole(const wxString& hostPath, const void* data,
                               std::size_t size);

// Removes the temporaries that ReplaceFileWhole left beside hostPath when its
// process ended in mid-write: regular files of its naming that no running
// writer holds. Links, folders and other names stay.
void RemoveStaleTemporaries(const wxString& hostPath);

// The naming of the temporaries, shared by the platforms' writers.
wxString TemporaryName(const wxString& fileName, unsigned long process,
                       unsigned long count);
bool IsTemporaryName(const wxString& name, const wxString& fileName);

#endif // INSVELDRIX_PLATFORM_WHOLEFILE_H
