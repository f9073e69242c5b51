/*
 * Writes a small shell script under the program's name into a folder that becomes the whole $PATH,
 * so code that looks the program up there finds the script. Script and test meet in one record
 * file: the script leaves its arguments in it, each ended by a zero byte, and the test reads,
 * awaits or removes it. The mailto: text found there is taken apart into its decoded fields.
 */
#include "support/FakeMailProgram.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvanta::test {

FakeMailProgram::FakeMailProgram(const std::filesystem::path& folder, const std::string& program) : name(program) {
    bin = folder / "fake-bin";
    record = folder / ("fake-" + program + "-arguments");
    std::filesystem::create_directories(bin);
    const std::filesystem::path script = bin / program;
    // printf is built into the shell, so the script needs nothing from $PATH but mv, named by its path.
    // The record appears whole under its name (written aside, then renamed), so a test that sees it
    // exist reads every argument.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << record.string() << ".part'\n"
                          << "/bin/mv -f '" << record.string() << ".part' '" << record.string() << "'\n"
                          << "exit ${FAKE_MAILER_EXIT:-0}\n";
    ::chmod(script.c_str(), 0755);
    // An unset PATH is remembered apart from an empty one, so that the destructor can unset it
    // again.
    if (const char* path = std::getenv("PATH")) {
        oldPath = path;
        hadPath = true;
    }
    setenv("PATH", bin.c_str(), 1);
    unsetenv("FAKE_MAILER_EXIT");
}

FakeMailProgram::~FakeMailProgram() {
    if (hadPath) setenv("PATH", oldPath.c_str(), 1);
    else unsetenv("PATH");
    unsetenv("FAKE_MAILER_EXIT");
}

std::vector<std::string> FakeMailProgram::arguments() const {
    std::ifstream in(record, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> out;
    // The zero byte ends an argument, so an empty one survives: the bytes a, 0, 0, b, 0 give "a",
    // "" and "b". Text without a closing zero byte, as the hook writes it, is taken up to its end
    // as one argument.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool FakeMailProgram::ran() const { return std::filesystem::exists(record); }

// Needed between two runs in one test, or ran() would still answer for the earlier one. A record
// that is not there is no error.
void FakeMailProgram::forgetRuns() const {
    std::error_code ignored;
    std::filesystem::remove(record, ignored);
}

void FakeMailProgram::exitWith(const char* code) const { setenv("FAKE_MAILER_EXIT", code, 1); }

void FakeMailProgram::uninstall() const {
    std::error_code ignored;
    std::filesystem::remove(bin / name, ignored);
}

void FakeMailProgram::useRealXdgEmail() const {
    uninstall();
    const std::filesystem::path hook = bin / "xdg-email-hook.sh";
    std::ofstream(hook) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record.string() << ".part'\n"
                        << "/bin/mv -f '" << record.string() << ".part' '" << record.string() << "'\n";
    ::chmod(hook.c_str(), 0755);
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
}

MailtoMessage FakeMailProgram::message() const {
    for (const std::string& a : arguments())
        if (a.rfind("mailto:", 0) == 0) return ParseMailto(a);
    return {};
}

namespace {

std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is kept as it stands: "%41" becomes "A", while
        // "100%" and "%4" stay unchanged. A "+" is not turned into a blank.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    // The "<=" lets a separator at the end give a last empty part: "a," gives "a" and "". An empty
    // text gives one empty part, which is why the caller tests the path first.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

// Expects a text that begins with "mailto:". It is split before it is decoded, so an encoded
// separator stays inside its value: "mailto:a,b%2Cc?subject=Hi%20there" gives the recipients "a"
// and "b,c" and the subject "Hi there". Repeated address and attach fields add up, while a later
// subject or body replaces the earlier one; unknown names are passed over.
MailtoMessage ParseMailto(const std::string& uri) {
    MailtoMessage m;
    const std::string rest = uri.substr(std::string("mailto:").size());
    const size_t question = rest.find('?');
    const std::string path = rest.substr(0, question);
    if (!path.empty())
        for (const std::string& a : Split(path, ',')) m.to.push_back(PercentDecoded(a));
    if (question == std::string::npos) return m;
    for (const std::string& field : Split(rest.substr(question + 1), '&')) {
        const size_t equals = field.find('=');
        const std::string name = field.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : PercentDecoded(field.substr(equals + 1));
        if (name == "to") m.to.push_back(value);
        else if (name == "cc") m.cc.push_back(value);
        else if (name == "bcc") m.bcc.push_back(value);
        else if (name == "attach") m.attach.push_back(value);
        else if (name == "subject") m.subject = value;
        else if (name == "body") m.body = value;
    }
    return m;
}

} // namespace corvanta::test
