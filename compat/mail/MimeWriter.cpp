/*
 * Builds a mail message as one string: BuildMessage appends the header fields in order, then
 * either a lone text part or a multipart body. Header texts pass through helpers that take the
 * number of characters already used on the line, since folding depends on what precedes a text as
 * much as on its own length. Plain ASCII stays readable where it fits, and other text falls back
 * to EncodedWords. Bodies and attachments go through EncodeBase64, whose closing line break the
 * boundary lines rely on. Nothing is shared between calls; each result depends on its arguments
 * and, for the date, on the local time zone.
 */
#include "compat/mail/MimeWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace compat::mime {
namespace {

constexpr size_t kLineLimit = 78;         // RFC 5322's recommended line length
constexpr size_t kEncodedLineLimit = 76;  // RFC 2047: a line that holds an encoded word

// True for an empty text. Bytes of multi-byte UTF-8 characters fail whether char is signed (they
// are negative) or unsigned (they exceed 0x7F).
bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A header text with any line break or other control character dropped, as a last guard.
std::string WithoutControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The cast keeps UTF-8 bytes, which would be negative as signed char and be dropped. Tabs do
    // go, so "a", tab, "b" becomes "ab".
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

std::string Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The length of the last line of a header text that started `used` characters into its line.
size_t LastLineLength(std::string_view text, size_t used) {
    // After a fold, `used` no longer counts, because it belongs to an earlier line. For "abc", CR
    // LF, " de" the result is 8 - 3 - 2 = 3, the length of " de".
    const size_t fold = text.rfind("\r\n");
    return fold == std::string_view::npos ? used + text.size() : text.size() - fold - 2;
}

// Folds plain ASCII at spaces; false when a word leaves a line longer than 78 characters.
bool FoldAscii(std::string_view text, size_t used, std::string& out) {
    out.clear();
    size_t lineLength = used;
    size_t pos = 0;
    while (pos < text.size()) {
        // Searching from pos + 1 skips the space that starts this word. Two spaces in a row
        // therefore give a word that is a single space.
        size_t space = text.find(' ', pos + 1);
        if (space == std::string_view::npos) space = text.size();
        std::string_view word = text.substr(pos, space - pos);  // starts with the space, except the first
        // The break goes in front of the word's own space, so unfolding gives back the exact text.
        // The first word has no break point before it, and a lone space starts no new line, as
        // that could leave a line of nothing but blanks.
        if (pos > 0 && lineLength + word.size() > kLineLimit && word.size() > 1) {
            out += "\r\n";
            lineLength = 0;
        }
        out += word;
        lineLength += word.size();
        // One overlong word is enough to give up; EncodeHeaderText then discards the partial
        // result and uses encoded words.
        if (lineLength > kLineLimit) return false;
        pos = space;
    }
    return true;
}

// RFC 2047 "B" encoded words of UTF-8, never splitting a UTF-8 sequence, folded so that every line
// stays within 76 characters: the first after the `used` characters before it, the others after
// their leading space. With another separator (inside a quoted parameter) every word is 75 long.
std::string EncodedWords(std::string_view utf8, size_t used, const char* separator = "\r\n ") {
    constexpr size_t kWordFrame = 12;  // "=?UTF-8?B?" and "?="
    constexpr size_t kLongestWord = 75;
    const bool folded = std::string_view(separator) == "\r\n ";
    std::string out;
    size_t lineUsed = used;
    // Without room for a word of a whole character (up to four bytes, eight base64 characters)
    // after what precedes it, the first word starts on the next line.
    if (folded && lineUsed + kWordFrame + 8 > kEncodedLineLimit) {
        out = "\r\n ";
        lineUsed = 1;
    }
    for (size_t pos = 0; pos < utf8.size();) {
        // After a subject's 9 characters the room is 67, so (67 - 12) / 4 * 3 = 39 bytes become 52
        // base64 characters and a word of 64. On a continuation line the room is 75, which gives
        // 45 bytes and a word of 72. The early fold above keeps the room at 20 or more, so the
        // subtraction cannot wrap.
        const size_t room = folded ? std::min(kLongestWord, kEncodedLineLimit - lineUsed) : kLongestWord;
        size_t count = std::min((room - kWordFrame) / 4 * 3, utf8.size() - pos);
        // A byte of the form 10xxxxxx just after the cut means that the cut falls inside a
        // character, so it moves back to that character's start. Stopping at 1 keeps the loop
        // advancing even on malformed text made of continuation bytes.
        while (count > 1 && pos + count < utf8.size() &&
               (static_cast<unsigned char>(utf8[pos + count]) & 0xC0) == 0x80)
            --count;
        // Each word is encoded by itself, with its own padding, because readers decode encoded
        // words one at a time.
        const std::string word = "=?UTF-8?B?" + EncodeBase64(utf8.substr(pos, count), false) + "?=";
        out += word;
        lineUsed += word.size();
        pos += count;
        // Readers drop white space between adjacent encoded words, so the separator does not show
        // up in the decoded text.
        if (pos < utf8.size()) {
            out += separator;
            lineUsed = 1;
        }
    }
    return out;
}

// Also accepts the space, so John Smith needs no quotes. Dots and commas are not in the set, so
// "Smith, J." gets them.
bool IsAtext(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-/=?^_`{|}~ ").find(c) !=
                                                              std::string_view::npos;
}

// A display name as it stands `used` characters into its line: as it is, quoted, or as encoded words
// when it is not printable ASCII or too long for a line of its own.
std::string DisplayName(std::string_view name, size_t used) {
    // The 2 stands for the quotes. After "From: " a name of 70 characters just fits (6 + 70 + 2 =
    // 78), and one of 71 is encoded.
    if (!IsPrintableAscii(name) || used + name.size() + 2 > kLineLimit) return EncodedWords(name, used);
    // A literal "=?" consists of permitted characters but could be read as the start of an encoded
    // word, so such a name is quoted instead.
    if (std::all_of(name.begin(), name.end(), IsAtext) && name.find("=?") == std::string_view::npos)
        return std::string(name);
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// "Name <addr>" starting `used` characters into its line; the address goes on a line of its own when
// it would make the name's last line too long.
std::string FormatAddress(const Address& a, size_t used) {
    std::string address = WithoutControls(a.address);
    std::string name = WithoutControls(a.name);
    if (name.empty() || name == address) return address;
    std::string out = DisplayName(name, used);
    const size_t limit = out.find("=?") != std::string::npos ? kEncodedLineLimit : kLineLimit;
    // The 3 counts the space and both angle brackets. With 6 characters used, a plain name of 20
    // and an address of 50, the sum is 79, so the address moves to the next line.
    out += LastLineLength(out, used) + address.size() + 3 > limit ? "\r\n <" : " <";
    return out + address + ">";
}

std::string FormatAddressList(const std::vector<Address>& list, size_t used) {
    std::string out;
    for (const auto& a : list) {
        // Each further address starts on a new line after one space, hence `used` becomes 1; only
        // the first one shares its line with the field name.
        if (!out.empty()) {
            out += ",\r\n ";
            used = 1;
        }
        out += FormatAddress(a, used);
    }
    return out;
}

std::string FormatDate(std::time_t now) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC. The sign is split off before dividing so that hours and
    // minutes both come out positive: -12600 becomes 210 minutes with '-', printed as -0330.
    long offset = local.tm_gmtoff / 60;
    char sign = offset < 0 ? '-' : '+';
    if (offset < 0) offset = -offset;
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday % 7],
                  local.tm_mday, months[local.tm_mon % 12], local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec, sign, offset / 60, offset % 60);
    return text;
}

std::string DomainOf(const std::string& address) {
    size_t at = address.rfind('@');
    std::string domain = at == std::string::npos ? "" : address.substr(at + 1);
    // The address comes here without passing through WithoutControls, so this check is what keeps
    // line breaks and '>' out of the Message-ID. An empty or unusual domain becomes "localhost".
    bool plain = !domain.empty() && std::all_of(domain.begin(), domain.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    return plain ? domain : "localhost";
}

// The body with every line end as CR LF.
std::string CanonicalText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Skips the LF of a CR LF pair, which would otherwise count as a second line break. A
            // lone CR still counts as one.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Content-Type "name" and Content-Disposition "filename" parameters.
std::string FileNameParameters(const std::string& rawName, std::string& nameParameter) {
    // Gives two results: the filename parameter is returned and the name parameter is stored in
    // nameParameter. For a non-ASCII name the two use different encodings.
    std::string name = WithoutControls(rawName);
    if (IsPrintableAscii(name)) {
        std::string quoted = "\"";
        for (char c : name) {
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        quoted += "\"";
        nameParameter = "name=" + quoted;
        return "filename=" + quoted;
    }
    nameParameter = "name=\"" + EncodedWords(name, 0, " ") + "\"";  // no folding inside quotes
    // The two apostrophes enclose an empty language tag. "é.pdf" becomes
    // filename*=UTF-8''%C3%A9.pdf, one %XX for each byte outside the permitted set.
    std::string encoded = "filename*=UTF-8''";  // RFC 2231
    for (unsigned char c : name) {
        if (std::isalnum(c) || std::string_view("!#$&+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos) {
            encoded += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

} // namespace

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

Address ParseAddress(std::string_view text) {
    std::string trimmed = Trimmed(text);
    // Searching from the end lets a quoted display name contain '<' itself. Without a proper pair
    // of brackets the whole trimmed text becomes the address; its form is not checked here.
    size_t open = trimmed.rfind('<');
    size_t close = trimmed.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close < open) return {"", trimmed};
    Address a;
    a.address = Trimmed(std::string_view(trimmed).substr(open + 1, close - open - 1));
    std::string name = Trimmed(std::string_view(trimmed).substr(0, open));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        std::string unquoted;
        for (size_t i = 1; i + 1 < name.size(); ++i) {
            // Undoes the escaping that DisplayName adds. The bound stops a backslash right before
            // the closing quote from skipping onto that quote; such a backslash is kept as text.
            if (name[i] == '\\' && i + 2 < name.size()) ++i;
            unquoted += name[i];
        }
        name = unquoted;
    }
    a.name = name;
    return a;
}

std::string EncodeBase64(std::string_view data, bool wrap) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // A wrapped line of 76 characters holds 57 bytes. For 100 bytes this reserves 136 characters
    // plus 4 for two line breaks.
    out.reserve((data.size() + 2) / 3 * 4 + (wrap ? data.size() / 57 * 2 + 2 : 0));
    size_t lineLength = 0;
    for (size_t i = 0; i < data.size(); i += 3) {
        // Without the unsigned cast a byte of 0x80 or more would be sign-extended and spoil the
        // other bits of the chunk.
        uint32_t chunk = static_cast<unsigned char>(data[i]) << 16;
        if (i + 1 < data.size()) chunk |= static_cast<unsigned char>(data[i + 1]) << 8;
        if (i + 2 < data.size()) chunk |= static_cast<unsigned char>(data[i + 2]);
        out += alphabet[(chunk >> 18) & 63];
        out += alphabet[(chunk >> 12) & 63];
        // Missing input bytes show as padding: "Ma" gives "TWE=" and "M" gives "TQ==".
        out += i + 1 < data.size() ? alphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < data.size() ? alphabet[chunk & 63] : '=';
        lineLength += 4;
        // The length grows by 4 and 76 is a multiple of 4, so the equality test cannot step over
        // the limit.
        if (wrap && lineLength == 76) {
            out += "\r\n";
            lineLength = 0;
        }
    }
    // Ends a partly filled last line; a full one has its break already. Empty data gives an empty
    // string even with wrap.
    if (wrap && lineLength > 0) out += "\r\n";
    return out;
}

std::string EncodeHeaderText(std::string_view utf8, size_t firstLineUsed) {
    std::string text = WithoutControls(utf8);
    std::string folded;
    // Text containing "=?" is encoded even when it is plain ASCII, so that a reader does not
    // decode it by mistake.
    if (IsPrintableAscii(text) && text.find("=?") == std::string::npos && FoldAscii(text, firstLineUsed, folded))
        return folded;
    return EncodedWords(text, firstLineUsed);
}

std::string ContentTypeForFile(std::string_view fileName) {
    struct Type {
        const char* extension;
        const char* type;
    };
    static const Type types[] = {
        {"pdf", "application/pdf"},   {"txt", "text/plain"},
        {"csv", "text/csv"},          {"htm", "text/html"},
        {"html", "text/html"},        {"xml", "application/xml"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"rtf", "application/rtf"},   {"zip", "application/zip"},
        {"jpg", "image/jpeg"},        {"jpeg", "image/jpeg"},
        {"png", "image/png"},         {"gif", "image/gif"},
        {"bmp", "image/bmp"},         {"tif", "image/tiff"},
        {"tiff", "image/tiff"},
    };
    // Only the part after the last dot counts, in any letter case: "A.PDF" is a PDF, while
    // "a.tar.gz" is looked up as "gz" and gets the default.
    size_t dot = fileName.rfind('.');
    if (dot != std::string_view::npos) {
        std::string extension(fileName.substr(dot + 1));
        for (auto& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& t : types)
            if (extension == t.extension) return t.type;
    }
    return "application/octet-stream";
}

std::string BuildMessage(const Message& message, std::time_t now, uint64_t unique) {
    // Sixteen hex digits and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(unique));
    std::string out;
    out += "Date: " + FormatDate(now) + "\r\n";
    // The number passed along is the length of the field name with its colon and space: 6 here, 4
    // for "To: " and "Cc: ", 9 for "Subject: ". Changing a field name means changing its number,
    // or the folding goes wrong.
    out += "From: " + FormatAddress(message.from, 6) + "\r\n";
    if (!message.to.empty()) out += "To: " + FormatAddressList(message.to, 4) + "\r\n";
    if (!message.cc.empty()) out += "Cc: " + FormatAddressList(message.cc, 4) + "\r\n";
    out += "Subject: " + EncodeHeaderText(message.subject, 9) + "\r\n";
    out += "Message-ID: <" + std::string(hex) + ".corvanta@" + DomainOf(message.from.address) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";

    const std::string textHeaders = "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n";
    // Line ends must be made uniform before encoding, since base64 hides them from everything that
    // handles the message on its way.
    const std::string textBody = EncodeBase64(CanonicalText(message.body), true);
    if (message.attachments.empty()) {
        out += textHeaders + "\r\n" + textBody;
        return out;
    }
    // "=_" cannot occur in base64 text, so the boundary never appears inside a part.
    const std::string boundary = "=_corvanta_" + std::string(hex);
    // The quotes are required because the boundary contains '=', which an unquoted parameter value
    // may not hold.
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "This is a multi-part message in MIME format.\r\n";
    out += "--" + boundary + "\r\n" + textHeaders + "\r\n" + textBody;
    for (const auto& a : message.attachments) {
        std::string nameParameter;
        // Must run before the Content-Type line is written, as it also fills nameParameter.
        std::string fileNameParameter = FileNameParameters(a.fileName, nameParameter);
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + WithoutControls(a.contentType) + ";\r\n " + nameParameter + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment;\r\n " + fileNameParameter + "\r\n\r\n";
        out += EncodeBase64(a.data, true);
    }
    // The trailing "--" marks the end of the last part; without it a reader cannot tell a complete
    // message from a cut-off one.
    out += "--" + boundary + "--\r\n";
    return out;
}

} // namespace compat::mime
