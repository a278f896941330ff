#include "PeImage.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace
{

const std::uint32_t ImportDirectory = 1;
const std::uint32_t ResourceDirectory = 2;
const std::uint32_t HighBit = 0x80000000u;
const std::uint16_t MagicPe32 = 0x10B;

} // namespace

std::string PeResourceKey(std::uint32_t id)
{
    return std::to_string(id);
}

struct PeImage::DirectoryEntry
{
    std::string key;
    std::uint32_t id;           // the number, when the key is one
    bool isDirectory;
    std::uint32_t offset;       // from the start of the resource data
};

PeImage::PeImage(std::string bytes) : m_bytes(std::move(bytes))
{
    if ( Bytes(0, 2) != "MZ" )
        throw std::runtime_error("no MZ header");
    if ( Bytes(PeOffset(), 4) != std::string("PE\0\0", 4) )
        throw std::runtime_error("no PE signature");
    if ( Magic() != MagicPe32 )
        throw std::runtime_error("not a PE32 optional header");

    const std::size_t table = Optional() + U16(Coff() + 16);
    for ( std::size_t i = 0, count = U16(Coff() + 2); i < count; ++i )
    {
        const std::size_t at = table + 40 * i;
        std::string name = Bytes(at, 8);
        name.resize(std::strlen(name.c_str()));
        m_sections.push_back({ name, U32(at + 8), U32(at + 12), U32(at + 16),
                               U32(at + 20), U32(at + 36) });
    }
}

std::size_t PeImage::Check(std::size_t offset, std::size_t size) const
{
    if ( offset > m_bytes.size() || size > m_bytes.size() - offset )
        throw std::runtime_error("read past the end of the image at "
                                 + std::to_string(offset));
    return offset;
}

std::uint16_t PeImage::U16(std::size_t offset) const
{
    Check(offset, 2);
    return static_cast<std::uint16_t>(static_cast<unsigned char>(m_bytes[offset])
                                      | static_cast<unsigned char>(m_bytes[offset + 1]) << 8);
}

std::uint32_t PeImage::U32(std::size_t offset) const
{
    return U16(offset) | static_cast<std::uint32_t>(U16(offset + 2)) << 16;
}

std::string PeImage::Bytes(std::size_t offset, std::size_t size) const
{
    return m_bytes.substr(Check(offset, size), size);
}

std::string PeImage::CString(std::size_t offset) const
{
    std::string s;
    for ( char c; (c = Bytes(offset + s.size(), 1)[0]) != '\0'; )
        s += c;
    return s;
}

std::uint32_t PeImage::DirectoryRva(std::uint32_t index) const
{
    if ( index >= U32(Optional() + 92) )
        return 0;
    return U32(Optional() + 96 + 8 * index);
}

const PeSection* PeImage::Holding(std::uint32_t rva) const
{
    for ( const PeSection& s : m_sections )
    {
        if ( rva >= s.virtualAddress && rva - s.virtualAddress < s.virtualSize )
            return &s;
    }
    return nullptr;
}

std::uint32_t PeImage::FileOffset(std::uint32_t rva) const
{
    const PeSection* const s = Holding(rva);
    if ( !s || rva - s->virtualAddress >= s->rawSize )
        throw std::runtime_error("address outside the file's section data: "
                                 + std::to_string(rva));
    return rva - s->virtualAddress + s->rawOffset;
}

std::vector<std::string> PeImage::ImportedDlls() const
{
    std::vector<std::string> dlls;
    const std::uint32_t rva = DirectoryRva(ImportDirectory);
    if ( rva == 0 )
        return dlls;
    // Descriptors of 20 bytes; the one with no name ends the table.
    for ( std::size_t at = FileOffset(rva); U32(at + 12) != 0; at += 20 )
        dlls.push_back(CString(FileOffset(U32(at + 12))));
    return dlls;
}

std::vector<PeImage::DirectoryEntry> PeImage::Entries(std::size_t root,
                                                      std::uint32_t directory) const
{
    const std::size_t at = root + directory;
    const std::size_t count = std::size_t(U16(at + 12)) + U16(at + 14);
    std::vector<DirectoryEntry> entries;
    for ( std::size_t i = 0; i < count; ++i )
    {
        const std::uint32_t name = U32(at + 16 + 8 * i);
        const std::uint32_t target = U32(at + 20 + 8 * i);
        entries.push_back({ name & HighBit ? NameKey(root, name & ~HighBit)
                                           : PeResourceKey(name),
                            name, (target & HighBit) != 0, target & ~HighBit });
    }
    return entries;
}

// A name: a count of UTF-16 units, then the units; ours are ASCII.
std::string PeImage::NameKey(std::size_t root, std::uint32_t offset) const
{
    const std::size_t at = root + offset;
    std::string name;
    for ( std::size_t i = 0, n = U16(at); i < n; ++i )
    {
        const std::uint16_t unit = U16(at + 2 + 2 * i);
        name += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return '"' + name + '"';
}

std::vector<PeImage::DirectoryEntry> PeImage::Subdirectory(
    std::size_t root, const DirectoryEntry& entry) const
{
    if ( !entry.isDirectory )
        throw std::runtime_error("resource " + entry.key + " is not a directory");
    return Entries(root, entry.offset);
}

// The tree has three levels: type, name, language; the leaves point to the
// data by address.
std::vector<PeResource> PeImage::Resources() const
{
    std::vector<PeResource> resources;
    const std::uint32_t rva = DirectoryRva(ResourceDirectory);
    if ( rva == 0 )
        return resources;
    const std::size_t root = FileOffset(rva);
    for ( const DirectoryEntry& type : Entries(root, 0) )
        for ( const DirectoryEntry& name : Subdirectory(root, type) )
            for ( const DirectoryEntry& language : Subdirectory(root, name) )
            {
                if ( language.isDirectory )
                    throw std::runtime_error("resource tree deeper than 3 levels");
                const std::size_t leaf = root + language.offset;
                resources.push_back({ type.key, name.key, language.id,
                                      Bytes(FileOffset(U32(leaf)), U32(leaf + 4)) });
            }
    return resources;
}

std::vector<PeResource> PeImage::Resources(std::uint32_t type) const
{
    std::vector<PeResource> found;
    for ( const PeResource& r : Resources() )
    {
        if ( r.type == PeResourceKey(type) )
            found.push_back(r);
    }
    return found;
}
