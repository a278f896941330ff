// Windows' look on GTK: fontconfig rules for this process, and buttons of
// the size that Windows gives.
#include "WindowsLook.h"

#include <wx/button.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace
{

// Read before the system's own configuration, so that they see the family
// as the program asked for it; a face asked for by name never matches.
const char FontRules[] =
    "<?xml version=\"1.0\"?>"
    "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
    "<fontconfig>"
    "<alias binding=\"same\"><family>serif</family>"
    "<prefer><family>Liberation Serif</family></prefer></alias>"
    "<alias binding=\"same\"><family>sans-serif</family>"
    "<prefer><family>Liberation Sans</family></prefer></alias>"
    "<alias binding=\"same\"><family>sans</family>"
    "<prefer><family>Liberation Sans</family></prefer></alias>"
    "</fontconfig>";

bool LoadFontRules()
{
    FcConfig* const config = FcConfigCreate();
    if ( !config )
        return false;

    FcChar8* const system = FcConfigFilename(NULL);
    const bool loaded =
        FcConfigParseAndLoadFromMemory(
            config, reinterpret_cast<const FcChar8*>(FontRules), FcTrue) &&
        system && FcConfigParseAndLoad(config, system, FcTrue) &&
        FcConfigBuildFonts(config);
    if ( system )
        FcStrFree(system);

    // The process keeps its configuration as it was when anything failed.
    if ( loaded )
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return loaded;
}

} // namespace

void UseWindowsFontMetrics()
{
    static const bool loaded = LoadFontRules();
    (void)loaded;
}

namespace
{

// GTK's themes size a button by their own padding and standard size, which
// are larger than Windows'; this one asks for Windows' size and lets GTK
// draw the button in it.
class WindowsSizedButton : public wxButton
{
protected:
    // Windows' standard size, larger only where the label and a frame of
    // three pixels around it would not fit in it.
    wxSize DoGetBestSize() const override
    {
        const wxSize label = GetTextExtent(GetLabelText());
        const int frame = 2 * FromDIP(3);
        return wxSize(std::max(FromDIP(75), label.x + frame),
                      std::max(FromDIP(23), label.y + frame));
    }
};

} // namespace

wxButton* NewWindowsSizedButton(wxWindow* parent, wxWindowID id,
                                const wxString& label, const wxPoint& pos,
                                const wxSize& size, long style,
                                const wxValidator& validator,
                                const wxString& name)
{
    // Created in two steps, so that its own best size is the one measured
    // while it is created.
    wxButton* const button = new WindowsSizedButton;
    button->Create(parent, id, label, pos, size, style, validator, name);
    return button;
}
