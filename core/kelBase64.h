// Base64 (RFC 4648, standard alphabet, "=" padding, no line breaks), the UTF-8 forms of texts, and an
// HTML img element that carries an image file inline as a data URI (the purchase-order page's logo).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/kelString.h"

kelString base64Encode(const uint8_t* bytes, size_t count);
// Stops at the first "=" or at any character outside the alphabet (white space included); a left-over
// group of 2 or 3 characters gives 1 or 2 bytes, a single one gives nothing. Never fails.
std::vector<uint8_t> base64Decode(const kelString& text);
void base64EncodeToUtf8(std::string& out, const uint8_t* bytes, size_t count);
std::vector<uint8_t> base64DecodeUtf8(const std::string& text);

// The conversion stops at the first zero byte; invalid sequences become U+FFFD.
kelString kelStringFromUtf8(const std::string& utf8);
std::string kelStringToUtf8(const kelString& text);

// The whole file (UTF-8 name) in base64; false when it cannot be opened or is empty.
bool base64EncodeFile(const std::string& fileName, kelString& out);
// <img src="data:image/EXT;base64,..." alt="Image" />. Only image files whose extension is gif, jpg,
// jpeg, png or bmp (any case) are taken, so a file name cannot carry markup into the page; false for
// any other name and for a file that cannot be read or is empty.
bool imageFileToHtmlImg(const std::string& fileName, kelString& out);
