// Our MIME writer for the mail stand-in: one RFC 5322 message with a UTF-8 text body and any attached
// files in base64, non-ASCII header texts as RFC 2047 encoded words. Lines end in CR LF.
// Header fields are never written with a line break inside: callers refuse such texts first
// (HasLineBreak), and the writer drops any that reach it.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace compat::mime {

struct Address {
    std::string name;     // display name, UTF-8; may be empty
    std::string address;  // addr-spec, ASCII in practice
};

struct Attachment {
    std::string fileName;     // shown to the recipient, UTF-8, no folder
    std::string contentType;  // e.g. "application/pdf"
    std::string data;         // the file's bytes
};

struct Message {
    Address from;
    std::vector<Address> to;
    std::vector<Address> cc;  // Bcc recipients never appear in the message, only in the envelope
    std::string subject;      // UTF-8
    std::string body;         // UTF-8; any line-end convention, written as CR LF
    std::vector<Attachment> attachments;
};

bool HasLineBreak(std::string_view text);

// "Name <addr>", "\"Name\" <addr>" or a bare "addr"; surrounding spaces are dropped.
Address ParseAddress(std::string_view text);

// Base64 (RFC 4648); with wrap, lines of 76 characters each ending in CR LF.
std::string EncodeBase64(std::string_view data, bool wrap);

// The header text as it goes on the wire after "Field: ": printable ASCII folded at its spaces when every
// line then keeps within 78 characters, else RFC 2047 "B" encoded words of UTF-8 on lines of at most 76.
// firstLineUsed is the length of what precedes it on the first line.
std::string EncodeHeaderText(std::string_view utf8, size_t firstLineUsed);

// The type by the file name's extension; "application/octet-stream" when unknown.
std::string ContentTypeForFile(std::string_view fileName);

// The whole message. now gives the Date field; unique makes the boundary and the Message-ID.
std::string BuildMessage(const Message& message, std::time_t now, uint64_t unique);

} // namespace compat::mime
