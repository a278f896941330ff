// A throw-away Wine-style prefix for tests, so that nothing a test does
// reaches the real home folder.
//
// The prefix is laid out as Wine lays out a new one: dosdevices/c: leads to
// ../drive_c, dosdevices/z: to "/", and the user's folders live under
// drive_c/users/<login name>. While the object lives, HOME is its temporary
// folder and WINEPREFIX that folder's .wine; both are restored, and
// everything is removed, when it goes.
#ifndef INSVELDRIX_TESTS_TEMPPREFIX_H
#define INSVELDRIX_TESTS_TEMPPREFIX_H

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

    // The temporary folder that HOME points to while this object lives.
    const std::string& Home() const { return m_home; }

    // $WINEPREFIX and the folder of drive C:.
    std::string Prefix() const;
    std::string DriveC() const;

    // The host path of a path on drive C: ("C:\users\..." or "c:\..."),
    // worked out by hand: the checks need it independent of the code under
    // test.
    std::string Host(const std::string& windowsPath) const;

    // Makes or removes (with its content) a folder on drive C:.
    void MakeFolder(const std::string& windowsPath) const;
    void RemoveFolder(const std::string& windowsPath) const;

private:
    struct SavedVariable
    {
        bool set;
        std::string value;
    };

    static SavedVariable Save(const char* name);
    static void Restore(const char* name, const SavedVariable& saved);

    std::string m_home;
    SavedVariable m_savedHome;
    SavedVariable m_savedPrefix;
};

#endif // INSVELDRIX_TESTS_TEMPPREFIX_H
