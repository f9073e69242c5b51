#include "core/kelBase64.h"

#include <cstdio>

#include "core/kelFile.h"

namespace {

const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 26);
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0' + 52);
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

template <typename Text>
std::vector<uint8_t> decode(const Text& text, size_t length) {
    std::vector<uint8_t> out;
    out.reserve(length * 3 / 4 + 2);
    uint32_t group = 0;
    int filled = 0;
    for (size_t i = 0; i < length; ++i) {
        int v = valueOf(static_cast<uint32_t>(text[i]));
        if (v < 0) break;  // "=" and everything else outside the alphabet end the text
        group = (group << 6) | static_cast<uint32_t>(v);
        if (++filled == 4) {
            out.push_back(static_cast<uint8_t>(group >> 16));
            out.push_back(static_cast<uint8_t>(group >> 8));
            out.push_back(static_cast<uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    if (filled >= 2) {
        group <<= 6 * (4 - filled);
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (filled == 3) out.push_back(static_cast<uint8_t>(group >> 8));
    }
    return out;
}

} // namespace

void base64EncodeToUtf8(std::string& out, const uint8_t* bytes, size_t count) {
    out.clear();
    if (!bytes) return;
    out.reserve((count + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < count; i += 3) {
        uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += alphabet[(group >> 6) & 63];
        out += alphabet[group & 63];
    }
    if (i < count) {
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (i + 1 < count) group |= uint32_t(bytes[i + 1]) << 8;
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += i + 1 < count ? alphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
}

kelString base64Encode(const uint8_t* bytes, size_t count) {
    std::string text;
    base64EncodeToUtf8(text, bytes, count);
    return kelString::fromUtf8(text);
}

std::vector<uint8_t> base64Decode(const kelString& text) {
    return decode(text.getBuffer(), static_cast<size_t>(text.length()));
}

std::vector<uint8_t> base64DecodeUtf8(const std::string& text) { return decode(text, text.size()); }

kelString kelStringFromUtf8(const std::string& utf8) { return kelString::fromUtf8(utf8); }

std::string kelStringToUtf8(const kelString& text) { return text.toUtf8(); }

bool base64EncodeFile(const std::string& fileName, kelString& out) {
    // Read-only: the logo may lie where this user cannot write.
    FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file) return false;
    std::vector<uint8_t> bytes;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long size = std::ftell(file);
        std::rewind(file);
        if (size > 0) bytes.reserve(static_cast<size_t>(size));
        for (long i = 0; i < size; ++i) {
            int c = std::getc(file);
            if (c == EOF) break;
            bytes.push_back(static_cast<uint8_t>(c));
        }
    }
    std::fclose(file);
    if (bytes.empty()) return false;
    out = base64Encode(bytes.data(), bytes.size());
    return true;
}

bool imageFileToHtmlImg(const std::string& fileName, kelString& out) {
    const kelString extension = kelFile::getExtension(kelString::fromUtf8(fileName));
    bool image = false;
    for (const char16_t* known : {u"gif", u"jpg", u"jpeg", u"png", u"bmp"})
        if (extension.equalsIgnoreCase(known)) image = true;
    if (!image) return false;
    kelString data;
    if (!base64EncodeFile(fileName, data)) return false;
    out = kelString(u"<img src=\"data:image/") + extension + u";base64," + data + u"\" alt=\"Image\" />";
    return true;
}
