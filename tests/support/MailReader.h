// Reads a received e-mail message the way a mail program would, for tests: header fields unfolded,
// RFC 2047 "B" words decoded, a text part and the attached files with base64 undone.
#pragma once

#include <string>
#include <vector>

namespace corvanta::test {

struct ReadMail {
    struct Part {
        std::string contentType;  // type/subtype in lower case, without parameters
        std::string charset;
        std::string fileName;     // of an attachment; RFC 2231 and RFC 2047 forms decoded
        std::string data;         // decoded bytes
    };
    // The header fields as received but unfolded, in order ("Subject: ..." and so on).
    std::vector<std::string> headerLines;
    std::string header(const std::string& name) const;  // the first field's raw value, "" when absent
    std::string subject;    // decoded
    Part text;
    std::vector<Part> attachments;
};

ReadMail ParseMail(const std::string& message);
std::string DecodeHeaderWords(const std::string& value);
// Base64 text back to its bytes.
std::string DecodeBase64(const std::string& text);

} // namespace corvanta::test
