// A throw-away set of the folders an install uses, for tests, so that
// nothing a test does reaches the real ones.
//
// On Linux it is a whole Wine-style prefix of its own, laid out as Wine lays
// out a new one: dosdevices/c: leads to ../drive_c, dosdevices/z: to "/",
// and the user's folders live under drive_c/users/<login name>. While the
// object lives, HOME is its temporary folder and WINEPREFIX that folder's
// .wine; both are restored, and everything is removed, when it goes.
//
// On Windows the shell's folders cannot be moved elsewhere, so the object
// works on drive C: itself: it sets the Program Files, Desktop and Start
// Menu folders aside and puts empty ones (those asked for) in their place.
// When it goes, it removes what the test left in them and at the root of
// the drive, and puts the originals back. That is only fit for a throw-away
// Wine prefix, and it refuses to work anywhere else.
#ifndef INSVELDRIX_TESTS_TEMPPREFIX_H
#define INSVELDRIX_TESTS_TEMPPREFIX_H

#include <memory>
#include <string>

class TempPrefix
{
public:
    // Which of the folders an install uses exist from the start.
    enum Folders
    {
        NO_FOLDERS = 0,
        PROGRAM_FILES = 1,
        DESKTOP = 2,
        START_MENU = 4,
        ALL_FOLDERS = PROGRAM_FILES | DESKTOP | START_MENU
    };

    // name, when given, is part of the temporary folder's name.
    explicit TempPrefix(int folders = ALL_FOLDERS, const std::string& name = "");
    ~TempPrefix();

    TempPrefix(const TempPrefix&) = delete;
    TempPrefix& operator=(const TempPrefix&) = delete;

    // The login name that the user's folders are named after.
    static std::string LoginName();

    // The Windows paths of the user's folders, as the shell gives them.
    static std::string DesktopPath();
    static std::string StartMenuPath();

    // The host path of a path on drive C: ("C:\users\..." or "c:\..."):
    // on Linux HostOnDriveC in this prefix, on Windows the path itself.
    std::string Host(const std::string& windowsPath) const;

    // Makes or removes (with its content) a folder on drive C:, its path
    // in UTF-8.
    void MakeFolder(const std::string& windowsPath) const;
    void RemoveFolder(const std::string& windowsPath) const;

    // The temporary folder of this object: on Linux the one HOME points to
    // while it lives, on Windows a folder at the root of drive C:.
    const std::string& Home() const { return m_home; }

    // Linux only: $WINEPREFIX and the folder of drive C:.
    std::string Prefix() const;
    std::string DriveC() const;

private:
    // What the platform's version puts back when the object goes.
    struct Saved;

    std::string m_home;
    std::unique_ptr<Saved> m_saved;
};

// Where a path on drive C: ("C:\a\b" or "c:\a\b") lies on this host in
// the Wine prefix at prefix, worked out by hand: the checks need it
// independent of the code under test. It is the prefix's drive_c, then the
// rest of the path with '/' for '\'; a doubled separator counts once.
std::string HostOnDriveC(const std::string& prefix, const std::string& windowsPath);

// The same in the prefix that $WINEPREFIX names (a Wine session's, or a
// living TempPrefix's); std::runtime_error when it is not set.
std::string HostOnDriveC(const std::string& windowsPath);

// Throws std::invalid_argument unless the path is on drive C:, as the two
// above do.
void CheckOnDriveC(const std::string& windowsPath);

#endif // INSVELDRIX_TESTS_TEMPPREFIX_H
