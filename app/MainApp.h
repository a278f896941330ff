// The application object: starts the wizard window, nothing more.
#ifndef INSVELDRIX_APP_MAINAPP_H
#define INSVELDRIX_APP_MAINAPP_H

#include <wx/app.h>

class MainApp : public wxApp
{
public:
    bool OnInit() override;
};

wxDECLARE_APP(MainApp);

#endif // INSVELDRIX_APP_MAINAPP_H
