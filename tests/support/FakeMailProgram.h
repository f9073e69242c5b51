// The desktop's mail program is outside the machine: this puts a stand-in xdg-email first and alone on
// $PATH for the fixture's life. It records its arguments and exits with $FAKE_MAILER_EXIT (0 when unset).
// Another desktop program (xdg-open) is stood in for the same way when its name is given. Or the real
// xdg-email runs, and a hook of its own (xdg-email-hook.sh) records the mailto: address it would hand
// to the desktop.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvanta::test {

// The fields of a mailto: address, decoded.
struct MailtoMessage {
    std::vector<std::string> to, cc, bcc, attach;
    std::string subject, body;
};
MailtoMessage ParseMailto(const std::string& uri);

class FakeMailProgram {
public:
    explicit FakeMailProgram(const std::filesystem::path& folder, const std::string& program = "xdg-email");
    ~FakeMailProgram();
    FakeMailProgram(const FakeMailProgram&) = delete;
    FakeMailProgram& operator=(const FakeMailProgram&) = delete;

    // The arguments of the last run (without the program's own name); empty when it did not run.
    std::vector<std::string> arguments() const;
    bool ran() const;
    void forgetRuns() const;
    void exitWith(const char* code) const;
    // Leaves $PATH without the program.
    void uninstall() const;
    // The real xdg-email from /usr/bin instead of the stand-in; what it hands on is recorded as one
    // argument.
    void useRealXdgEmail() const;
    // The mailto: address among the last run's arguments, decoded.
    MailtoMessage message() const;

private:
    std::filesystem::path bin;
    std::string name;
    std::filesystem::path record;
    std::string oldPath;
    bool hadPath = false;
};

} // namespace corvanta::test
