#include "Pictures.h"

#include "Processes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string PicturesFolder()
{
    const char* const folder = std::getenv("INSVELDRIX_PICTURES");
    return folder ? folder : "";
}

std::string PagePictureName(int page, const std::string& platform)
{
    char name[64];
    std::snprintf(name, sizeof name, "page-%02d-%s.png", page,
                  platform.c_str());
    return name;
}

std::string WindowWithTitle(const std::string& title)
{
    std::istringstream ids(Output({ "timeout", "10", "xdotool", "search",
                                    "--onlyvisible", "--name", "." },
                                  nullptr, Stderr::Dropped));
    for ( std::string id; ids >> id; )
    {
        if ( Output({ "timeout", "10", "xdotool", "getwindowname", id }, nullptr,
                    Stderr::Dropped) == title + "\n" )
            return id;
    }
    return std::string();
}

namespace
{

// The window's pixels, in a form without time stamps: two takes of the
// same picture are the same bytes.
std::string Take(const std::string& windowId)
{
    return Output({ "timeout", "20", "/usr/bin/import", "-window", windowId, "ppm:-" },
                  nullptr, Stderr::Dropped);
}

} // namespace

bool SaveWindowPicture(const std::string& windowId, const std::string& pngPath,
                       const std::function<void()>& wait, std::string& error)
{
    std::string picture = Take(windowId);
    bool steady = false;
    for ( int take = 0; take < 20 && !steady; ++take )
    {
        wait();
        const std::string again = Take(windowId);
        steady = !again.empty() && again == picture;
        picture = again;
    }
    if ( !steady )
    {
        error = "the window " + windowId + " did not stand still";
        return false;
    }

    fs::create_directories(fs::path(pngPath).parent_path());
    const std::string raw = pngPath + ".ppm";
    std::ofstream(raw, std::ios::binary) << picture;
    int exitCode = -1;
    const std::string output =
        Output({ "timeout", "20", "/usr/bin/convert", raw,
                 "-define", "png:exclude-chunks=date,time", "png:" + pngPath },
               &exitCode, Stderr::Merged);
    fs::remove(raw);
    if ( exitCode != 0 )
    {
        error = "cannot write " + pngPath + ": " + output;
        return false;
    }
    return true;
}
