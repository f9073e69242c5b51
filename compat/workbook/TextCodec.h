// UTF-8 and UTF-16 conversions of the workbook kit. Broken sequences become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace compat::workbook {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

} // namespace compat::workbook
