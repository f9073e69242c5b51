// Corvanta program entry. Until the application shell exists it only reports its data folder.
#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    std::string root;
    if (const char* home = std::getenv("CORVANTA_HOME"); home && *home) root = home;
    else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) root = xdg;
    else root = std::string(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.local/share";
    std::printf("Corvanta data folder: %s/Corvanta\n", root.c_str());
    return 0;
}
