/*
 * Answers a few Win32 shell calls with POSIX means: the program files folder becomes a per-user
 * data root, and opening a document or address is handed to xdg-open, found on PATH and spawned
 * without waiting. The file dialog is passed to a hook. The folder call reports errors through the
 * last-error value, ShellExecuteW through its return code.
 */
#include "compat/win32/Shell.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <thread>

#include "compat/CompatHooks.h"
#include "compat/win32/Files.h"

extern char** environ;

namespace {

// An empty HOME counts as unset; the password database is asked next, and an empty string means
// neither knew.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const struct passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// mkdir -p for the data root itself; the folders under it are the file layer's business.
bool makeFolders(const std::string& path) {
    // For "/a/b" this makes "/a" and then "/a/b"; the empty prefix before the leading slash is
    // skipped.
    std::string prefix;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!prefix.empty() && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
        }
        if (i < path.size()) prefix += path[i];
    }
    // mkdir also gives EEXIST when a regular file has the name, so the result must be checked to
    // be a folder.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

namespace compat {

// The first non-empty variable wins, then the home folder. Trailing slashes go, so "/data/" gives
// "/data", but a lone "/" stays.
std::string DataRoot() {
    std::string root;
    if (const char* home = std::getenv("CORVANTA_HOME"); home && *home) root = home;
    else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) root = xdg;
    else root = homeFolder() + "/.local/share";
    if (!root.empty() && root[0] != '/') {
        // A relative root would move with the current folder; fix it where the program started.
        char here[4096];
        if (getcwd(here, sizeof here)) root = std::string(here) + "/" + root;
    }
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

std::string FindProgramOnPath(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string list = path;
    size_t start = 0;
    // The last entry has no colon after it: its end becomes the list's size and start then moves
    // one past that, ending the loop.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        std::string folder = list.substr(start, end - start);
        start = end + 1;
        // An empty or relative entry would mean the current folder, so it is never searched.
        if (folder.empty() || folder[0] != '/') continue;
        std::string candidate = folder + (folder.back() == '/' ? "" : "/") + name;
        struct stat st {};
        // Folders can pass the X_OK test too, hence the regular file check.
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// The path must be absolute, as no search is done. The first argument is the program's own name,
// filled in when the list is empty. True means the program was started, not that it succeeded.
bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    if (path.empty() || path[0] != '/') return false;
    std::vector<std::string> args = arguments;
    if (args.empty()) args.push_back(path);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Nobody waits for a started program; a small thread reaps it so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so it is repeated; the pid is captured by value because
        // the thread outlives this call.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace compat

BOOL SHGetSpecialFolderPathW(HWND, LPWSTR path, int csidl, BOOL create) {
    if (!path || csidl != CSIDL_PROGRAM_FILES) {
        SetLastError(EINVAL);
        return FALSE;
    }
    std::string root = compat::DataRoot();
    if (create && !makeFolders(root)) {
        SetLastError(static_cast<DWORD>(errno));
        return FALSE;
    }
    WCHAR buffer[MAX_PATH + 1] = {};
    compat::Utf8ToWide(root.c_str(), buffer, MAX_PATH + 1);
    size_t length = 0;
    while (buffer[length]) ++length;
    // The caller's buffer must hold MAX_PATH characters, terminator included, so the root may have
    // at most MAX_PATH - 1. It is written only on success.
    if (length >= MAX_PATH) {
        SetLastError(ENAMETOOLONG);
        return FALSE;
    }
    std::memcpy(path, buffer, (length + 1) * sizeof(WCHAR));
    return TRUE;
}

BOOL GetOpenFileNameW(OPENFILENAMEW* dialog) {
    if (!dialog || !compatHooks().openFileDialog) return FALSE;
    return compatHooks().openFileDialog(dialog);
}

// Windows callers take a value above 32 as success, so 42 reports that the opener started. The
// parameters, folder and show mode are ignored.
HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
    const auto result = [](intptr_t code) { return reinterpret_cast<HINSTANCE>(code); };
    const std::string verb = compat::PathToUtf8(operation);
    if (!verb.empty() && strcasecmp(verb.c_str(), "open") != 0) return result(SE_ERR_NOASSOC);
    std::string target = compat::PathToUtf8(file);
    if (target.empty()) return result(SE_ERR_FNF);
    // Anything with "://" is passed on as an address; other targets must exist on disk.
    if (target.find("://") == std::string::npos) {
        struct stat st {};
        if (::stat(target.c_str(), &st) != 0) return result(SE_ERR_FNF);
        // A name that starts with '-' would read as an option of the opener.
        if (target[0] == '-') target = "./" + target;
    }
    const std::string opener = compat::FindProgramOnPath("xdg-open");
    if (opener.empty() || !compat::StartProgram(opener, {opener, target})) return result(SE_ERR_NOASSOC);
    return result(42);
}
