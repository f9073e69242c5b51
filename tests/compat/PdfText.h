// Reads back what a printout put into a PDF, with the poppler tools (pdftotext, pdfinfo), so that
// tests check the real file and not our own idea of it.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/Programs.h"

namespace corvanta::test {

// Whether the file holds a whole PDF: a printout's file is made first and filled after, and a PDF ends
// with its "%%EOF" mark.
inline bool pdfWrittenWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size < 5) return false;
    const std::streamoff tail = std::min<std::streamoff>(size, 32);
    std::string end(static_cast<size_t>(tail), '\0');
    in.seekg(size - tail);
    in.read(end.data(), tail);
    return end.find("%%EOF") != std::string::npos;
}

// The text of every page, pages separated by form feeds.
inline std::string pdfText(const std::string& path) {
    return runCommandOutput({"pdftotext", "-layout", path, "-"});
}

// One pdfinfo field ("Pages", "Page size"), trimmed.
inline std::string pdfInfo(const std::string& path, const std::string& field) {
    const std::string info = runCommandOutput({"pdfinfo", path});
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
    runCommandOutput({"pdftoppm",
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
