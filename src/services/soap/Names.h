#pragma once

#include <QByteArrayView>

namespace soap {

/// Of SOAP 1.1, which the description's port speaks.
inline constexpr QByteArrayView envelopeSpace{"http://schemas.xmlsoap.org/soap/envelope/"};

/// Answers declare a handful; a bound keeps what each name and each attribute costs to resolve, and what
/// each element of a schema keeps of them, from growing with the answer.
inline constexpr qsizetype maxDeclarationsInScope = 32;

/// The characters of a name that the in-place reader reads: ASCII letters, digits, '.', '-', '_' and ':'; a
/// name begins with a letter or '_'.
struct NameCharacters
{
    bool start[256] = {};
    bool within[256] = {};

    constexpr NameCharacters()
    {
        for (int c = 0; c < 256; ++c) {
            start[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
            within[c] = start[c] || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':';
        }
    }
};
inline constexpr NameCharacters nameCharacters;

/// Whether the in-place reader reads the name as it is, without a prefix.
inline bool isPlainLocalName(QByteArrayView name)
{
    if (name.isEmpty() || !nameCharacters.start[uchar(name[0])])
        return false;
    for (const char c : name) {
        if (!nameCharacters.within[uchar(c)] || c == ':')
            return false;
    }
    return true;
}

} // namespace soap
