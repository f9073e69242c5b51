// Reads back what a printout put into a PDF, with the poppler tools (pdftotext, pdfinfo), so that
// tests check the real file and not our own idea of it.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace corvanta::test {

// The standard output of a program found on PATH, run without a shell; empty when it failed.
inline std::string runProgram(std::vector<std::string> arguments) {
    int pipes[2];
    if (::pipe(pipes) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipes[0]);
    std::vector<char*> argv;
    for (auto& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipes[1]);
    std::string out;
    char buffer[4096];
    ssize_t n;
    while (started == 0 && (n = ::read(pipes[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, size_t(n));
    ::close(pipes[0]);
    int status = 0;
    if (started != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return out;
}

// The text of every page, pages separated by form feeds.
inline std::string pdfText(const std::string& path) {
    return runProgram({"pdftotext", "-layout", path, "-"});
}

// One pdfinfo field ("Pages", "Page size"), trimmed.
inline std::string pdfInfo(const std::string& path, const std::string& field) {
    const std::string info = runProgram({"pdfinfo", path});
    const size_t at = info.find(field + ":");
    if (at == std::string::npos) return {};
    size_t start = info.find_first_not_of(' ', at + field.size() + 1);
    size_t end = info.find('\n', start);
    return info.substr(start, end - start);
}

inline std::string writeTemp(const std::string& folder, const std::string& data) {
    const std::string path = folder + "/received.pdf";
    std::ofstream(path, std::ios::binary) << data;
    return path;
}

} // namespace corvanta::test

namespace corvanta::test {

// A region of one PDF page rendered in grey at 600 dpi (one pixel per printer device unit).
struct PdfPixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> grey; // 0 black .. 255 white
    int at(int x, int y) const { return grey[size_t(y) * size_t(width) + size_t(x)]; }
    // Pixels darker than white in row y.
    int inkInRow(int y) const {
        int n = 0;
        for (int x = 0; x < width; ++x)
            n += at(x, y) < 250;
        return n;
    }
};

inline PdfPixels renderPdf(const std::string& pdf, int page, int x, int y, int w, int h,
                           const std::string& folder) {
    const std::string stem = folder + "/render";
    runProgram({"pdftoppm",
                "-r",
                "600",
                "-gray",
                "-aaVector",
                "no",
                "-f",
                std::to_string(page),
                "-l",
                std::to_string(page),
                "-singlefile",
                "-x",
                std::to_string(x),
                "-y",
                std::to_string(y),
                "-W",
                std::to_string(w),
                "-H",
                std::to_string(h),
                pdf,
                stem});
    std::ifstream in(stem + ".pgm", std::ios::binary);
    PdfPixels pixels;
    std::string magic;
    int maxValue = 0;
    in >> magic >> pixels.width >> pixels.height >> maxValue;
    in.get();
    if (magic != "P5" || pixels.width <= 0 || pixels.height <= 0) return {};
    pixels.grey.resize(size_t(pixels.width) * size_t(pixels.height));
    in.read(reinterpret_cast<char*>(pixels.grey.data()), std::streamsize(pixels.grey.size()));
    return pixels;
}

} // namespace corvanta::test
