// Pictures built into the program, as XPM data.
#ifndef INSVELDRIX_ASSETS_IMAGES_H
#define INSVELDRIX_ASSETS_IMAGES_H

// 16 x 16, 8 greys: the window's own icon.
extern const char* const FrameIconXpm[];

// 108 x 300, 256 colours: the photo beside the pages.
extern const char* const PhotoXpm[];

#endif // INSVELDRIX_ASSETS_IMAGES_H
