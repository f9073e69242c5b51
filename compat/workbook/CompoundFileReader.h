// Reader of OLE2 compound files (512- and 4096-byte sectors, mini streams included): finds one stream
// by name and gives its bytes. Every sector number, chain and size is checked against the file, and
// every chain is followed at most once per sector, so a damaged file gives an error, never a read
// outside the file or an endless loop.
#pragma once

#include <string>
#include <string_view>

namespace compat::workbook {

// The stream named `streamName` (compared ignoring the case of A-Z). False with `error` set to a
// sentence for the user when the file is no compound file, is damaged or has no such stream.
bool ReadCompoundStream(std::string_view file, std::u16string_view streamName, std::string& stream,
                        std::string& error);

} // namespace compat::workbook
