// The names ReplaceFileWhole gives its temporaries: "<name>.<process>-<count>.tmp".
#include "WholeFile.h"

namespace
{

const char SUFFIX[] = ".tmp";

// One or more decimal digits from at; false when there are none.
bool SkipDigits(const wxString& text, std::size_t& at)
{
    const std::size_t start = at;
    while ( at < text.length() && text[at] >= '0' && text[at] <= '9' )
        ++at;
    return at > start;
}

} // namespace

wxString TemporaryName(const wxString& fileName, unsigned long process,
                       unsigned long count)
{
    return wxString::Format("%s.%lu-%lu%s", fileName, process, count, SUFFIX);
}

bool IsTemporaryName(const wxString& name, const wxString& fileName)
{
    wxString rest;
    if ( !name.StartsWith(fileName + ".", &rest) || !rest.EndsWith(SUFFIX) )
        return false;
    rest.Truncate(rest.length() - (sizeof(SUFFIX) - 1));

    std::size_t at = 0;
    return SkipDigits(rest, at) && at < rest.length() && rest[at++] == '-'
           && SkipDigits(rest, at) && at == rest.length();
}
