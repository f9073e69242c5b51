// Writer of OLE2 compound files (version 3, 512-byte sectors) holding one stream, as the Excel 97-2003
// format keeps its "Workbook" stream. Streams shorter than the mini-stream cutoff are padded with zeros
// up to it, so that every stream lives in ordinary sectors and no mini stream is needed.
#pragma once

#include <string>
#include <string_view>

namespace compat::workbook {

// The whole file. The stream name has at most 31 characters.
std::string BuildCompoundFile(std::u16string_view streamName, std::string_view stream);

} // namespace compat::workbook
