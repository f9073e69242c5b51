// The layer check: reads the layer table (scripts/layers.txt) and every source of the project, and
// reports each `#include "..."` that the table does not allow and each include cycle between folders,
// naming file and line, and each folder a line names that its folder's files never include. The build
// runs it as a test; CMake reads the same table to link the libraries.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layercheck {

// The folders as the table lists them, each with the folders directly below it that it builds on.
struct LayerTable {
    std::vector<std::string> folders;
    std::map<std::string, std::vector<std::string>> uses;

    bool has(const std::string& folder) const { return uses.count(folder) != 0; }
    // The folder itself and everything it reaches through the table.
    std::set<std::string> reachable(const std::string& folder) const;
};

// Reads the table's text; a malformed line, a folder listed twice, a use of an unlisted folder or a
// cycle in the table itself is an error (and the table is not to be trusted).
LayerTable readLayerTable(const std::string& text, std::vector<std::string>& errors);

// One problem, as "file:line: message" (line 0 when the problem is not on one line).
struct Finding {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const;
};

// Checks every source (.h, .hpp, .c, .cc, .cpp) under the folders of the table, tests/ and bench/.
std::vector<Finding> checkTree(const std::filesystem::path& root, const LayerTable& table);
// The same, and then the table against the code: a line that names a folder which no file of the
// line's folder includes says more than the code uses, and is reported (without file and line).
std::vector<Finding> checkTreeAndTable(const std::filesystem::path& root, const LayerTable& table);

} // namespace layercheck
