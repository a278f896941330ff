// Writes the stand-in for the product's program file: a small 32-bit
// Windows GUI program that does nothing but ExitProcess(0), padded with a
// data section to the size of the real file (2,719,744 bytes). Builds that
// are not given the real file embed this one instead, so the installer
// copies a program that Windows and Wine can start and that ends at once.
//
// Usage: insveldrix_make_payload OUTPUT
//
// The image is laid out by hand, one header at a time, from the tables
// below. It holds no time stamp and no checksum, so every run writes the
// same bytes.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace
{

// ----------------------------------------------------------------------------
// Layout of the image
// ----------------------------------------------------------------------------

const std::uint32_t ImageSize = 2719744;      // the real program file's size
const std::uint32_t ImageBase = 0x400000;
const std::uint32_t SectionAlignment = 0x1000;
const std::uint32_t FileAlignment = 0x200;

const std::uint32_t PeHeaderOffset = 0x80;    // e_lfanew: after the DOS stub
const std::uint32_t HeadersSize = 0x200;      // all headers, file-aligned

// The three sections, each one file-alignment unit in the file except the
// last, whose raw data fills the file to ImageSize.
const std::uint32_t TextRva = 0x1000;
const std::uint32_t TextOffset = HeadersSize;
const std::uint32_t TextSize = FileAlignment;

const std::uint32_t RdataRva = 0x2000;
const std::uint32_t RdataOffset = TextOffset + TextSize;
const std::uint32_t RdataSize = FileAlignment;

const std::uint32_t DataRva = 0x3000;
const std::uint32_t DataOffset = RdataOffset + RdataSize;
const std::uint32_t DataSize = ImageSize - DataOffset;

constexpr std::uint32_t AlignUp(std::uint32_t value, std::uint32_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

static_assert(DataSize % FileAlignment == 0,
              "the last section's raw data must end exactly at the end of the file");

// Inside .rdata: the import of ExitProcess from kernel32.dll.
//   IAT (one thunk + terminator), lookup table (the same), two import
//   descriptors (kernel32 + terminator), the hint/name entry, the DLL name.
const std::uint32_t IatRva = RdataRva;
const std::uint32_t IatSize = 8;
const std::uint32_t LookupRva = IatRva + IatSize;
const std::uint32_t ImportDirRva = LookupRva + 8;
const std::uint32_t ImportDirSize = 2 * 20;
const std::uint32_t HintNameRva = ImportDirRva + ImportDirSize;
const char ImportedFunction[] = "ExitProcess";
const std::uint32_t DllNameRva = AlignUp(HintNameRva + 2 + sizeof(ImportedFunction), 2);
const char ImportedDll[] = "kernel32.dll";

static_assert(DllNameRva + sizeof(ImportedDll) <= RdataRva + RdataSize,
              "the import data must fit its section");

// ----------------------------------------------------------------------------
// Little-endian writer over the image buffer
// ----------------------------------------------------------------------------

class ImageWriter
{
public:
    ImageWriter(std::vector<unsigned char>& image, std::uint32_t offset)
        : m_image(image), m_pos(offset) { }

    void Put8(std::uint8_t v) { m_image.at(m_pos++) = v; }
    void Put16(std::uint16_t v) { Put8(v & 0xff); Put8(v >> 8); }
    void Put32(std::uint32_t v) { Put16(v & 0xffff); Put16(v >> 16); }

    // Writes the characters of text and its terminating NUL.
    void PutString(const char* text)
    {
        for ( const char* p = text; ; ++p )
        {
            Put8(static_cast<std::uint8_t>(*p));
            if ( *p == '\0' )
                break;
        }
    }

    // Writes name in a field of exactly width bytes, NUL-padded.
    void PutName(const char* name, std::size_t width)
    {
        const std::size_t len = std::strlen(name);
        for ( std::size_t i = 0; i < width; ++i )
            Put8(i < len ? static_cast<std::uint8_t>(name[i]) : 0);
    }

    void Zeros(std::size_t count)
    {
        for ( std::size_t i = 0; i < count; ++i )
            Put8(0);
    }

    std::uint32_t Pos() const { return m_pos; }

private:
    std::vector<unsigned char>& m_image;
    std::uint32_t m_pos;
};

// Turns an RVA inside .rdata into its file offset.
std::uint32_t RdataFileOffset(std::uint32_t rva)
{
    return rva - RdataRva + RdataOffset;
}

// ----------------------------------------------------------------------------
// DOS header and stub
// ----------------------------------------------------------------------------

void WriteDosHeader(std::vector<unsigned char>& image)
{
    ImageWriter w(image, 0);
    w.Put16(0x5a4d);            // e_magic "MZ"
    w.Put16(0x90);              // e_cblp: bytes in the last 512-byte page
    w.Put16(3);                 // e_cp: pages of the DOS program
    w.Put16(0);                 // e_crlc: no relocations
    w.Put16(4);                 // e_cparhdr: header size, 16-byte paragraphs
    w.Put16(0);                 // e_minalloc
    w.Put16(0xffff);            // e_maxalloc
    w.Put16(0);                 // e_ss
    w.Put16(0xb8);              // e_sp
    w.Put16(0);                 // e_csum
    w.Put16(0);                 // e_ip
    w.Put16(0);                 // e_cs
    w.Put16(0x40);              // e_lfarlc
    w.Put16(0);                 // e_ovno
    w.Zeros(4 * 2);             // e_res
    w.Put16(0);                 // e_oemid
    w.Put16(0);                 // e_oeminfo
    w.Zeros(10 * 2);            // e_res2
    w.Put32(PeHeaderOffset);    // e_lfanew
}

// The 16-bit program that DOS runs instead: print a line, exit with 1.
void WriteDosStub(std::vector<unsigned char>& image)
{
    ImageWriter w(image, 0x40);
    w.Put8(0x0e);                   // push cs
    w.Put8(0x1f);                   // pop ds           ; ds = cs
    w.Put8(0xba); w.Put16(0x000e);  // mov dx, message  ; offset in the stub
    w.Put8(0xb4); w.Put8(0x09);     // mov ah, 9        ; print '$'-ended text
    w.Put8(0xcd); w.Put8(0x21);     // int 21h
    w.Put8(0xb8); w.Put16(0x4c01);  // mov ax, 4c01h    ; exit with code 1
    w.Put8(0xcd); w.Put8(0x21);     // int 21h
    for ( const char* p = "This program cannot be run in DOS mode.\r\r\n$"; *p; ++p )
        w.Put8(static_cast<std::uint8_t>(*p));
    if ( w.Pos() > PeHeaderOffset )
        throw std::logic_error("DOS stub overlaps the PE header");
}

// ----------------------------------------------------------------------------
// PE headers
// ----------------------------------------------------------------------------

struct CoffHeader
{
    std::uint16_t machine;
    std::uint16_t numberOfSections;
    std::uint32_t timeDateStamp;
    std::uint32_t pointerToSymbolTable;
    std::uint32_t numberOfSymbols;
    std::uint16_t sizeOfOptionalHeader;
    std::uint16_t characteristics;
};

struct DataDirectory
{
    std::uint32_t rva;
    std::uint32_t size;
};

const int DirectoryImport = 1;
const int DirectoryIat = 12;
const int DirectoryCount = 16;

struct OptionalHeader
{
    std::uint16_t magic;
    std::uint8_t majorLinkerVersion;
    std::uint8_t minorLinkerVersion;
    std::uint32_t sizeOfCode;
    std::uint32_t sizeOfInitializedData;
    std::uint32_t sizeOfUninitializedData;
    std::uint32_t addressOfEntryPoint;
    std::uint32_t baseOfCode;
    std::uint32_t baseOfData;
    std::uint32_t imageBase;
    std::uint32_t sectionAlignment;
    std::uint32_t fileAlignment;
    std::uint16_t majorOperatingSystemVersion;
    std::uint16_t minorOperatingSystemVersion;
    std::uint16_t majorImageVersion;
    std::uint16_t minorImageVersion;
    std::uint16_t majorSubsystemVersion;
    std::uint16_t minorSubsystemVersion;
    std::uint32_t win32VersionValue;
    std::uint32_t sizeOfImage;
    std::uint32_t sizeOfHeaders;
    std::uint32_t checkSum;
    std::uint16_t subsystem;
    std::uint16_t dllCharacteristics;
    std::uint32_t sizeOfStackReserve;
    std::uint32_t sizeOfStackCommit;
    std::uint32_t sizeOfHeapReserve;
    std::uint32_t sizeOfHeapCommit;
    std::uint32_t loaderFlags;
    std::uint32_t numberOfRvaAndSizes;
    DataDirectory directories[DirectoryCount];
};

const std::uint16_t OptionalHeaderSize = 96 + DirectoryCount * 8;

struct SectionHeader
{
    const char* name;
    std::uint32_t virtualSize;
    std::uint32_t virtualAddress;
    std::uint32_t sizeOfRawData;
    std::uint32_t pointerToRawData;
    std::uint32_t characteristics;
};

// Section flags
const std::uint32_t ScnCode = 0x00000020;
const std::uint32_t ScnInitializedData = 0x00000040;
const std::uint32_t ScnExecute = 0x20000000;
const std::uint32_t ScnRead = 0x40000000;
const std::uint32_t ScnWrite = 0x80000000;

const SectionHeader Sections[] =
{
    { ".text",  TextSize,  TextRva,  TextSize,  TextOffset,  ScnCode | ScnExecute | ScnRead },
    { ".rdata", RdataSize, RdataRva, RdataSize, RdataOffset, ScnInitializedData | ScnRead },
    { ".data",  DataSize,  DataRva,  DataSize,  DataOffset,  ScnInitializedData | ScnRead | ScnWrite },
};
const std::uint16_t SectionCount = sizeof(Sections) / sizeof(Sections[0]);

CoffHeader MakeCoffHeader()
{
    CoffHeader h = {};
    h.machine = 0x014c;                     // Intel 386
    h.numberOfSections = SectionCount;
    h.timeDateStamp = 0;                    // no time stamp: same bytes every run
    h.sizeOfOptionalHeader = OptionalHeaderSize;
    h.characteristics = 0x0001              // relocations stripped: loads at ImageBase
                      | 0x0002              // executable image
                      | 0x0100;             // 32-bit machine
    return h;
}

OptionalHeader MakeOptionalHeader()
{
    OptionalHeader h = {};
    h.magic = 0x010b;                       // PE32
    h.sizeOfCode = TextSize;
    h.sizeOfInitializedData = RdataSize + DataSize;
    h.addressOfEntryPoint = TextRva;
    h.baseOfCode = TextRva;
    h.baseOfData = RdataRva;
    h.imageBase = ImageBase;
    h.sectionAlignment = SectionAlignment;
    h.fileAlignment = FileAlignment;
    h.majorOperatingSystemVersion = 5;      // Windows XP and later
    h.minorOperatingSystemVersion = 1;
    h.majorSubsystemVersion = 5;
    h.minorSubsystemVersion = 1;
    h.sizeOfImage = AlignUp(DataRva + DataSize, SectionAlignment);
    h.sizeOfHeaders = HeadersSize;
    h.checkSum = 0;                         // only drivers need one
    h.subsystem = 2;                        // Windows GUI: no console window
    h.sizeOfStackReserve = 0x100000;
    h.sizeOfStackCommit = 0x1000;
    h.sizeOfHeapReserve = 0x100000;
    h.sizeOfHeapCommit = 0x1000;
    h.numberOfRvaAndSizes = DirectoryCount;
    h.directories[DirectoryImport] = { ImportDirRva, ImportDirSize };
    h.directories[DirectoryIat] = { IatRva, IatSize };
    return h;
}

void WriteCoffHeader(ImageWriter& w, const CoffHeader& h)
{
    w.Put16(h.machine);
    w.Put16(h.numberOfSections);
    w.Put32(h.timeDateStamp);
    w.Put32(h.pointerToSymbolTable);
    w.Put32(h.numberOfSymbols);
    w.Put16(h.sizeOfOptionalHeader);
    w.Put16(h.characteristics);
}

void WriteOptionalHeader(ImageWriter& w, const OptionalHeader& h)
{
    w.Put16(h.magic);
    w.Put8(h.majorLinkerVersion);
    w.Put8(h.minorLinkerVersion);
    w.Put32(h.sizeOfCode);
    w.Put32(h.sizeOfInitializedData);
    w.Put32(h.sizeOfUninitializedData);
    w.Put32(h.addressOfEntryPoint);
    w.Put32(h.baseOfCode);
    w.Put32(h.baseOfData);
    w.Put32(h.imageBase);
    w.Put32(h.sectionAlignment);
    w.Put32(h.fileAlignment);
    w.Put16(h.majorOperatingSystemVersion);
    w.Put16(h.minorOperatingSystemVersion);
    w.Put16(h.majorImageVersion);
    w.Put16(h.minorImageVersion);
    w.Put16(h.majorSubsystemVersion);
    w.Put16(h.minorSubsystemVersion);
    w.Put32(h.win32VersionValue);
    w.Put32(h.sizeOfImage);
    w.Put32(h.sizeOfHeaders);
    w.Put32(h.checkSum);
    w.Put16(h.subsystem);
    w.Put16(h.dllCharacteristics);
    w.Put32(h.sizeOfStackReserve);
    w.Put32(h.sizeOfStackCommit);
    w.Put32(h.sizeOfHeapReserve);
    w.Put32(h.sizeOfHeapCommit);
    w.Put32(h.loaderFlags);
    w.Put32(h.numberOfRvaAndSizes);
    for ( const DataDirectory& d : h.directories )
    {
        w.Put32(d.rva);
        w.Put32(d.size);
    }
}

void WriteSectionHeader(ImageWriter& w, const SectionHeader& s)
{
    w.PutName(s.name, 8);
    w.Put32(s.virtualSize);
    w.Put32(s.virtualAddress);
    w.Put32(s.sizeOfRawData);
    w.Put32(s.pointerToRawData);
    w.Put32(0);                 // PointerToRelocations
    w.Put32(0);                 // PointerToLinenumbers
    w.Put16(0);                 // NumberOfRelocations
    w.Put16(0);                 // NumberOfLinenumbers
    w.Put32(s.characteristics);
}

void WritePeHeaders(std::vector<unsigned char>& image)
{
    ImageWriter w(image, PeHeaderOffset);
    w.PutName("PE", 4);         // "PE\0\0"
    WriteCoffHeader(w, MakeCoffHeader());
    WriteOptionalHeader(w, MakeOptionalHeader());
    for ( const SectionHeader& s : Sections )
        WriteSectionHeader(w, s);
    if ( w.Pos() > HeadersSize )
        throw std::logic_error("headers overflow SizeOfHeaders");
}

// ----------------------------------------------------------------------------
// Section contents
// ----------------------------------------------------------------------------

// The entry point: ExitProcess(0) through the import address table.
void WriteCode(std::vector<unsigned char>& image)
{
    ImageWriter w(image, TextOffset);
    w.Put8(0x6a); w.Put8(0x00);         // push 0                  ; exit code
    w.Put8(0xff); w.Put8(0x15);         // call dword ptr [IAT slot]
    w.Put32(ImageBase + IatRva);
    w.Put8(0xcc);                       // int3: ExitProcess does not return
}

// A lookup table or IAT: one thunk naming ExitProcess, then the terminator.
// The loader overwrites the IAT's thunk with the function's address.
void WriteThunks(std::vector<unsigned char>& image, std::uint32_t rva)
{
    ImageWriter w(image, RdataFileOffset(rva));
    w.Put32(HintNameRva);
    w.Put32(0);
}

void WriteImports(std::vector<unsigned char>& image)
{
    WriteThunks(image, IatRva);
    WriteThunks(image, LookupRva);

    ImageWriter dir(image, RdataFileOffset(ImportDirRva));
    dir.Put32(LookupRva);       // OriginalFirstThunk
    dir.Put32(0);               // TimeDateStamp: not bound
    dir.Put32(0);               // ForwarderChain
    dir.Put32(DllNameRva);      // Name
    dir.Put32(IatRva);          // FirstThunk
    dir.Zeros(20);              // terminating descriptor

    ImageWriter hint(image, RdataFileOffset(HintNameRva));
    hint.Put16(0);              // hint: the loader searches by name
    hint.PutString(ImportedFunction);

    ImageWriter dll(image, RdataFileOffset(DllNameRva));
    dll.PutString(ImportedDll);
}

// .data holds zeros: it is there only to give the file its size.
std::vector<unsigned char> BuildImage()
{
    std::vector<unsigned char> image(ImageSize, 0);
    WriteDosHeader(image);
    WriteDosStub(image);
    WritePeHeaders(image);
    WriteCode(image);
    WriteImports(image);
    return image;
}

// ----------------------------------------------------------------------------
// Output
// ----------------------------------------------------------------------------

// Writes through a temporary file beside the output and renames it, so an
// interrupted run never leaves a short file that the build would embed.
bool WriteFile(const std::string& path, const std::vector<unsigned char>& data)
{
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        out.close();
        if ( !out )
        {
            std::fprintf(stderr, "insveldrix_make_payload: cannot write %s\n", tmp.c_str());
            std::error_code ignored;
            std::filesystem::remove(tmp, ignored);
            return false;
        }
    }

    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if ( ec )
    {
        std::fprintf(stderr, "insveldrix_make_payload: cannot rename %s to %s: %s\n",
                     tmp.c_str(), path.c_str(), ec.message().c_str());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // anonymous namespace

int main(int argc, char** argv)
{
    if ( argc != 2 )
    {
        std::fprintf(stderr, "usage: insveldrix_make_payload OUTPUT\n");
        return 2;
    }
    return WriteFile(argv[1], BuildImage()) ? 0 : 1;
}
