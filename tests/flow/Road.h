// A wizard on screen over a temporary Wine-style prefix, walked with real
// clicks.
#ifndef INSVELDRIX_TESTS_ROAD_H
#define INSVELDRIX_TESTS_ROAD_H

#include "FolderDialog.h"
#include "Product.h"
#include "TempPrefix.h"
#include "Wizard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// What a Browse click showed the dialog with.
struct FolderDialogCall
{
    wxString message;
    wxString defaultPath;
    long style;
};

class Road : public testing::Test
{
protected:
    // prefixName, when given, is part of the temporary home's name.
    explicit Road(int folders = TempPrefix::ALL_FOLDERS,
                  const std::string& prefixName = "");

    void SetUp() override;
    void TearDown() override;

    // The buttons.
    void Next();
    void Previous();
    void Cancel();
    void Browse();

    // Choice, introduction, licence accepted, options.
    void GoToOptions();

    // The next Browse answers with result and path.
    void AnswerBrowse(int result, const wxString& path = wxString());

    // Makes a folder on drive C: and chooses it with Browse; the dialog
    // answers with the host's path for it.
    void BrowseToNewFolder(const std::string& windowsPath);

    // The page on view, with the buttons shown and Next's label.
    void ExpectView(int page, bool previous, bool cancel, const char* next);

    std::string InstallLog() const;
    std::string UninstallLog() const;
    std::string FailedLog() const;

    // Files on drive C: of the prefix. Paths are UTF-8; OnDisk is the
    // host path as the file functions take it on every platform.
    std::string Host(const std::string& windowsPath) const;
    std::filesystem::path OnDisk(const std::string& windowsPath) const;
    bool IsFile(const std::string& windowsPath) const;
    bool IsFolder(const std::string& windowsPath) const;
    std::string Read(const std::string& windowsPath) const;
    void Write(const std::string& windowsPath, const std::string& bytes) const;

    static std::string Payload();

    TempPrefix m_prefix;
    MainFrame* m_frame;
    std::vector<FolderDialogCall> m_browseCalls;

private:
    FolderChoice m_browseAnswer;
};

// The same over a prefix that lacks some of the install's folders.
class RoadWithFolders : public Road,
                        public testing::WithParamInterface<int>
{
protected:
    RoadWithFolders() : Road(GetParam()) {}
};

// The links' paths in the prefix's Desktop and Start Menu folders.
std::string DesktopLink();
std::string StartMenuLink();

#endif // INSVELDRIX_TESTS_ROAD_H
