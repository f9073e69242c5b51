/*
 * ParseMail() cuts a message at its first blank line, unfolds the header and either reads the
 * whole body as one part or walks the parts between the boundary lines. Each part goes through
 * ReadPart(), which takes its type, file name and data from the fields by way of Field() and
 * Parameter(). The decoders return plain bytes: no charset is converted, so a test compares with
 * the bytes of the charset that the mail names.
 */
#include "support/MailReader.h"

#include <cctype>
#include <cstdlib>

namespace corvanta::test {
namespace {

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(const std::string& text) {
    size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return text.substr(a, text.find_last_not_of(" \t") - a + 1);
}


// A line that begins with a blank continues the one before and is joined with that blank kept:
// "Subject: a", then " b", gives "Subject: a b". Field() relies on this to find a whole value in
// one line.
std::vector<std::string> Unfold(const std::string& header) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < header.size()) {
        size_t end = header.find("\r\n", pos);
        if (end == std::string::npos) end = header.size();
        std::string line = header.substr(pos, end - pos);
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines.empty()) lines.back() += line;
        else lines.push_back(line);
        pos = end + 2;
    }
    return lines;
}

std::string Field(const std::vector<std::string>& lines, const std::string& name) {
    for (const auto& line : lines) {
        size_t colon = line.find(':');
        if (colon != std::string::npos && Lower(line.substr(0, colon)) == Lower(name)) return Trim(line.substr(colon + 1));
    }
    return {};
}

// A parameter of a structured field such as Content-Type ("boundary", "name", "filename*").
std::string Parameter(const std::string& field, const std::string& name) {
    // The search runs on a lowered copy, so name must be given in lower case; the value is cut
    // from the original, because a boundary or file name must keep its case.
    std::string lower = Lower(field);
    size_t pos = 0;
    while ((pos = lower.find(name + "=", pos)) != std::string::npos) {
        // The name must start a parameter: in "attachment; filename=x" a search for "name" hits
        // the end of "filename", sees the "e" before it and goes on.
        bool starts = pos == 0 || lower[pos - 1] == ';' || lower[pos - 1] == ' ' || lower[pos - 1] == '\t';
        if (!starts) {
            ++pos;
            continue;
        }
        size_t value = pos + name.size() + 1;
        if (value < field.size() && field[value] == '"') {
            std::string out;
            for (size_t i = value + 1; i < field.size() && field[i] != '"'; ++i) {
                // A backslash makes the next character literal, so an escaped quote does not end
                // the value.
                if (field[i] == '\\' && i + 1 < field.size()) ++i;
                out += field[i];
            }
            return out;
        }
        return Trim(field.substr(value, field.find(';', value) - value));
    }
    return {};
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the sign: "%20" becomes one space, while a "%2" at the very
        // end is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Sets attachment on every call, so the caller may use one variable for all parts.
ReadMail::Part ReadPart(const std::vector<std::string>& headers, const std::string& body, bool& attachment) {
    ReadMail::Part part;
    std::string type = Field(headers, "Content-Type");
    part.contentType = Lower(Trim(type.substr(0, type.find(';'))));
    part.charset = Lower(Parameter(type, "charset"));
    std::string disposition = Field(headers, "Content-Disposition");
    attachment = Lower(disposition).rfind("attachment", 0) == 0;
    std::string extended = Parameter(disposition, "filename*");
    // The extended form comes first, then the plain file name, then the name in Content-Type. In
    // "UTF-8''a%20b.txt" the two quotes are at 5, so decoding starts at 7 and gives "a b.txt".
    if (!extended.empty()) part.fileName = PercentDecode(extended.substr(extended.find("''") + 2));
    else if (!Parameter(disposition, "filename").empty()) part.fileName = Parameter(disposition, "filename");
    else part.fileName = DecodeHeaderWords(Parameter(type, "name"));
    part.data = Lower(Field(headers, "Content-Transfer-Encoding")) == "base64" ? DecodeBase64(body) : body;
    return part;
}

} // namespace

// Characters outside the alphabet (line breaks, padding) are skipped, as mail programs do.
std::string DecodeBase64(const std::string& text) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int v = c >= 'A' && c <= 'Z'   ? c - 'A'
                : c >= 'a' && c <= 'z' ? c - 'a' + 26
                : c >= '0' && c <= '9' ? c - '0' + 52
                : c == '+'             ? 62
                : c == '/'             ? 63
                                       : -1;
        if (v < 0) continue;
        // Six bits go in per character and a byte comes out once eight are there. "TWE=" brings
        // 19, 22 and 4: after the second, 12 bits give "M" and leave 4; after the third, 10 give
        // "a" and leave 2, which are dropped. Old bits shifted out at the top do no harm, as the
        // buffer is unsigned.
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

std::string ReadMail::header(const std::string& name) const { return Field(headerLines, name); }

std::string DecodeHeaderWords(const std::string& value) {
    std::string out;
    size_t pos = 0;
    bool lastWasWord = false;
    while (pos < value.size()) {
        size_t start = value.find("=?", pos);
        if (start == std::string::npos) {
            out += value.substr(pos);
            break;
        }
        // A word has the form =?charset?encoding?text?=, and q1 and q2 are the marks around the
        // encoding. When one of the marks is not found, the rest of the value is copied unchanged.
        size_t q1 = value.find('?', start + 2);
        size_t q2 = q1 == std::string::npos ? q1 : value.find('?', q1 + 1);
        size_t end = q2 == std::string::npos ? q2 : value.find("?=", q2 + 1);
        if (end == std::string::npos) {
            out += value.substr(pos);
            break;
        }
        std::string between = value.substr(pos, start - pos);
        // Once a word was read, pos is just past it, so between is exactly what separates two
        // words. Blanks alone are dropped there, since a long text is split into several words;
        // before the first word, or beside other text, they stay.
        if (!(lastWasWord && Trim(between).empty())) out += between;  // space between words is dropped
        std::string encoding = Lower(value.substr(q1 + 1, q2 - q1 - 1));
        std::string text = value.substr(q2 + 1, end - q2 - 1);
        out += encoding == "b" ? DecodeBase64(text) : text;
        lastWasWord = true;
        pos = end + 2;
    }
    return out;
}

ReadMail ParseMail(const std::string& message) {
    ReadMail mail;
    size_t split = message.find("\r\n\r\n");
    std::string header = message.substr(0, split);
    // Without a blank line the whole message counts as header and the body is empty.
    std::string body = split == std::string::npos ? "" : message.substr(split + 4);
    mail.headerLines = Unfold(header);
    mail.subject = DecodeHeaderWords(mail.header("Subject"));
    std::string type = mail.header("Content-Type");
    bool attachment = false;
    if (Lower(type).rfind("multipart/", 0) != 0) {
        mail.text = ReadPart(mail.headerLines, body, attachment);
        return mail;
    }
    const std::string delimiter = "--" + Parameter(type, "boundary");
    size_t pos = body.find(delimiter);
    while (pos != std::string::npos) {
        size_t partStart = body.find("\r\n", pos);
        // With the boundary "b1", "--b1" opens a part and "--b1--" ends the list.
        if (partStart == std::string::npos || body.compare(pos, delimiter.size() + 2, delimiter + "--") == 0) break;
        partStart += 2;
        // The line break before a boundary line belongs to the boundary, so it is searched for
        // together with it and stays out of the part's data. A part with no boundary after it is
        // cut off and not recorded.
        size_t next = body.find("\r\n" + delimiter, partStart);
        if (next == std::string::npos) break;
        std::string part = body.substr(partStart, next - partStart);
        size_t partSplit = part.find("\r\n\r\n");
        ReadMail::Part read = ReadPart(Unfold(part.substr(0, partSplit)),
                                       partSplit == std::string::npos ? "" : part.substr(partSplit + 4), attachment);
        // Of the parts that are not attachments, the first with a content type stays as the text;
        // later ones are passed over.
        if (attachment) mail.attachments.push_back(read);
        else if (mail.text.contentType.empty()) mail.text = read;
        // Steps over the line break, so that pos is again at the start of a delimiter.
        pos = next + 2;
    }
    return mail;
}

} // namespace corvanta::test
