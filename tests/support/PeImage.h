// A 32-bit Windows program (a PE32 image) read from its bytes with a small
// reader of our own, so that tests check from any host what the loader
// sees: the headers, the sections, the DLLs imported and the resources.
// Every read is bounds-checked: a damaged or foreign image throws
// std::runtime_error instead of reading past its end.
#ifndef INSVELDRIX_TESTS_PEIMAGE_H
#define INSVELDRIX_TESTS_PEIMAGE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PeSection
{
    std::string name;
    std::uint32_t virtualSize;
    std::uint32_t virtualAddress;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
    std::uint32_t characteristics;
};

// A resource's type and name are keys: a number in decimal, or a name in
// double quotes, so that a name never reads like a number.
std::string PeResourceKey(std::uint32_t id);

struct PeResource
{
    std::string type;
    std::string name;
    std::uint32_t language;
    std::string data;
};

class PeImage
{
public:
    // Throws unless the bytes begin with the MZ header, the PE signature
    // and a PE32 optional header.
    explicit PeImage(std::string bytes);

    // Little-endian numbers, bytes and NUL-terminated strings at file
    // offsets.
    std::uint16_t U16(std::size_t offset) const;
    std::uint32_t U32(std::size_t offset) const;
    std::string Bytes(std::size_t offset, std::size_t size) const;
    std::string CString(std::size_t offset) const;

    // The headers' fields.
    std::uint32_t PeOffset() const { return U32(0x3C); }
    std::uint16_t Machine() const { return U16(Coff()); }
    std::uint16_t Characteristics() const { return U16(Coff() + 18); }
    std::uint16_t Magic() const { return U16(Optional()); }
    std::uint32_t EntryPoint() const { return U32(Optional() + 16); }
    std::uint32_t ImageBase() const { return U32(Optional() + 28); }
    std::uint16_t Subsystem() const { return U16(Optional() + 68); }

    // The address of a data directory (1 imports, 2 resources); 0 when the
    // image has none.
    std::uint32_t DirectoryRva(std::uint32_t index) const;

    const std::vector<PeSection>& Sections() const { return m_sections; }

    // The section whose memory image holds rva, or nullptr.
    const PeSection* Holding(std::uint32_t rva) const;

    // Where rva's byte stands in the file; throws when it lies outside the
    // file data of every section.
    std::uint32_t FileOffset(std::uint32_t rva) const;

    // The DLLs imported from, as the import table names them.
    std::vector<std::string> ImportedDlls() const;

    // The leaves of the resource tree (type, name, language).
    std::vector<PeResource> Resources() const;

    // Those of one numbered type.
    std::vector<PeResource> Resources(std::uint32_t type) const;

private:
    struct DirectoryEntry;

    std::size_t Check(std::size_t offset, std::size_t size) const;
    std::size_t Coff() const { return PeOffset() + 4; }
    std::size_t Optional() const { return Coff() + 20; }

    std::vector<DirectoryEntry> Entries(std::size_t root, std::uint32_t directory) const;
    std::vector<DirectoryEntry> Subdirectory(std::size_t root,
                                             const DirectoryEntry& entry) const;
    std::string NameKey(std::size_t root, std::uint32_t offset) const;

    std::string m_bytes;
    std::vector<PeSection> m_sections;
};

#endif // INSVELDRIX_TESTS_PEIMAGE_H
