// What every platform's link reader shares.
#include "LinkReader.h"

#include <fstream>

int StoredShowCommand(const std::string& hostPath)
{
    std::ifstream file(hostPath, std::ios::binary);
    unsigned char bytes[4];
    file.seekg(0x3C);
    if ( !file.read(reinterpret_cast<char*>(bytes), sizeof(bytes)) )
        return -1;
    return static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16
                            | static_cast<unsigned>(bytes[3]) << 24);
}

std::string LowerCase(std::string path)
{
    for ( char& c : path )
        if ( c >= 'A' && c <= 'Z' )
            c = static_cast<char>(c - 'A' + 'a');
    return path;
}
