// Reading back what the program writes as UTF-16 little-endian text (the pipe-delimited exports): the
// file's bytes as text, every two bytes one unit, no byte-order mark taken away; and a text cut at
// each separator.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace corvanta::test {

inline std::u16string readUtf16LeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += char16_t(bytes[i] | (bytes[i + 1] << 8));
    return text;
}

// The parts between the separators; n separators give n + 1 parts (a text ending in one gives an
// empty last part).
inline std::vector<std::u16string> splitText(const std::u16string& text, const std::u16string& separator) {
    std::vector<std::u16string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::u16string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace corvanta::test
