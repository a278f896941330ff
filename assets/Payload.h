// The product's program file, embedded in the installer.
#ifndef INSVELDRIX_ASSETS_PAYLOAD_H
#define INSVELDRIX_ASSETS_PAYLOAD_H

#include <cstddef>

extern "C" const unsigned char insveldrix_payload[];
extern "C" const unsigned char insveldrix_payload_end[];

inline const void* PayloadData() { return insveldrix_payload; }
inline std::size_t PayloadSize()
{
    return static_cast<std::size_t>(insveldrix_payload_end - insveldrix_payload);
}

#endif // INSVELDRIX_ASSETS_PAYLOAD_H
