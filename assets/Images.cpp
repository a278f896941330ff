// The built-in pictures. Each .xpm file is an ordinary XPM image that image
// tools open directly; with INSVELDRIX_XPM_ROWS_ONLY defined it leaves out
// its own static array declaration, so that its rows become the initialiser
// of the exported array here.
#include "Images.h"

#define INSVELDRIX_XPM_ROWS_ONLY

const char* const FrameIconXpm[] = {
#include "frame_icon.xpm"
};

const char* const PhotoXpm[] = {
#include "photo.xpm"
};
