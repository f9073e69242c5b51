/*
 * Checks the quoted includes of a source tree against a table that says which folders each folder
 * may build on. The table is parsed from text first; then a checker walks the sources, works out
 * which folders each file may use and records a finding for each include that breaks the rule. The
 * same walk collects a graph of includes between folders, which the search for cycles and the
 * search for unused table entries read afterwards, so both depend on the walk having finished.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layercheck {

namespace {

// The carriage return is stripped too, so a table with Windows line ends reads like any other. A
// string of nothing but blanks gives an empty one.
std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Callers that test for a folder pass it with its slash: "core/" does not match "corelib/a.h",
// while "core" would.
bool startsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool isSource(const fs::path& p) {
    static const std::set<std::string> extensions = {".h", ".hpp", ".c", ".cc", ".cpp"};
    return extensions.count(p.extension().string()) != 0;
}

bool isHeader(const std::string& rel) {
    const std::string ext = fs::path(rel).extension().string();
    return ext == ".h" || ext == ".hpp";
}

// The set is sorted, so the same folders always give the same text. The words for an empty set
// complete the sentence "it may use ..." in check's message.
std::string joinFolders(const std::set<std::string>& folders) {
    std::string out;
    for (const std::string& f : folders) out += (out.empty() ? "" : ", ") + f;
    return out.empty() ? std::string("nothing else") : out;
}

// Where a file stands: the folder it belongs to (a node of the include graph) and the folders the
// table lets it include.
struct Place {
    std::string folder;
    std::set<std::string> allowed;
};

const std::string supportFolder = "tests/support";

// Serves one walk over one tree: run fills the graph and the findings, and unusedUses then reads
// the graph.
class Checker {
public:
    Checker(const fs::path& root, const LayerTable& table) : root(root), table(table) {
        // Only the first part of a folder is kept, "a/b" giving "a", and the set drops repeats, so
        // no tree is walked twice. A folder without a slash is kept whole.
        for (const std::string& f : table.folders) tops.insert(f.substr(0, f.find('/')));
        tops.insert("tests");
        tops.insert("bench");
    }

    std::vector<Finding> run() {
        std::vector<std::string> files = sources();
        for (const std::string& file : files) {
            std::string problem;
            Place place;
            if (!placeOf(file, place, problem)) {
                add(file, 0, problem);
                continue;
            }
            // Support headers are judged where a test includes them (and the support library's own
            // sources include theirs), not on their own.
            if (place.folder == supportFolder && isHeader(file)) continue;
            // Fresh for each file: a support header must be judged again for each test that brings
            // it in, because the allowed folders differ from test to test.
            std::set<std::string> visited;
            check(file, place, file, visited);
        }
        // Must follow the loop, since a cycle may be closed by an include in the last file.
        reportCycles();
        return findings;
    }

    // After run: every folder that a line of the table names, yet no file of the line's folder
    // includes (the line says more than the code uses).
    std::vector<Finding> unusedUses() const {
        std::vector<Finding> out;
        for (const std::string& folder : table.folders) {
            // A folder whose files include nothing from other folders may have no entry here, and
            // then everything its line names is reported. Includes made by tests stand under
            // "tests/..." and so do not count as use by the folder itself.
            const auto used = edges.find(folder);
            for (const std::string& named : table.uses.at(folder)) {
                if (used != edges.end() && used->second.count(named) != 0) continue;
                out.push_back({std::string(), 0,
                               "the layer table's line of " + folder + " names " + named + ", which no file of " +
                                   folder + " includes"});
            }
        }
        return out;
    }

private:
    // Every source below the top folders that the table (and the tests and benchmarks) live in.
    std::vector<std::string> sources() const {
        std::vector<std::string> files;
        for (const std::string& top : tops) {
            const fs::path dir = root / top;
            // A top folder that does not exist in this tree is passed over without a finding.
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(dir)) {
                if (entry.is_regular_file() && isSource(entry.path()))
                    files.push_back(entry.path().lexically_relative(root).generic_string());
            }
        }
        // Directory order is unspecified; sorting makes the order of the findings, and the include
        // quoted for each step of a cycle, repeatable.
        std::sort(files.begin(), files.end());
        return files;
    }

    // The longest folder of the table that the path lies in; empty when there is none.
    std::string tableFolderOf(const std::string& rel) const {
        std::string best;
        for (const std::string& f : table.folders) {
            // The longest match matters for nested folders: with "a" and "a/b" both in the table,
            // "a/b/x.h" belongs to "a/b" and "a/y/x.h" to "a".
            if (startsWith(rel, f + "/") && f.size() > best.size()) best = f;
        }
        return best;
    }

    // The folder a file belongs to, for the include graph.
    std::string folderOf(const std::string& rel) const {
        // Must come before the general test rule, which would look for "support" among the table's
        // folders.
        if (startsWith(rel, supportFolder + "/")) return supportFolder;
        if (startsWith(rel, "tests/")) {
            // Cuts off the six characters of "tests/" and looks up the rest: with "core" in the
            // table, "tests/core/x.cpp" gives "tests/core".
            const std::string f = tableFolderOf(rel.substr(6));
            return f.empty() ? std::string("tests") : "tests/" + f;
        }
        if (startsWith(rel, "bench/")) return "bench";
        const std::string f = tableFolderOf(rel);
        // Outside the table the first part of the path serves as the folder. A file directly in
        // the root has no slash and becomes a node under its own name.
        return f.empty() ? rel.substr(0, rel.find('/')) : f;
    }

    // Fills place and returns true, or returns false with the reason in problem. The folder is set
    // in both cases, the allowed folders only on success.
    bool placeOf(const std::string& rel, Place& place, std::string& problem) const {
        place.folder = folderOf(rel);
        if (place.folder == supportFolder) {
            if (!table.has(supportFolder)) {
                problem = "tests/support is not in the layer table";
                return false;
            }
            place.allowed = table.reachable(supportFolder);
            return true;
        }
        if (startsWith(rel, "tests/")) {
            const std::string f = tableFolderOf(rel.substr(6));
            if (f.empty()) {
                problem = "the test folder mirrors no folder of the layer table";
                return false;
            }
            // A test may use what its folder may use, and the tests of those folders. With
            // "records" building on "core", a test in "tests/records" may include from records,
            // core, tests/records, tests/core and tests/support. What the support folder may
            // itself use is not added, so a support header that reaches further is reported for
            // that test.
            for (const std::string& used : table.reachable(f)) {
                place.allowed.insert(used);
                place.allowed.insert("tests/" + used);
            }
            place.allowed.insert(supportFolder);
            return true;
        }
        if (startsWith(rel, "bench/")) {
            const std::string stem = fs::path(rel).stem().string();
            const std::string suffix = "_bench";
            // The strict comparison of sizes demands something in front of the suffix, so a file
            // named just "_bench.cpp" is refused.
            if (stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0) {
                const std::string name = stem.substr(0, stem.size() - suffix.size());
                for (const std::string& f : table.folders) {
                    std::string flat = f;
                    // Folders are flattened for the comparison, rather than the name split,
                    // because an underscore may belong to a folder's own name: "a_b_bench.cpp"
                    // fits "a/b" as well as "a_b", and the one listed first is taken.
                    std::replace(flat.begin(), flat.end(), '/', '_');
                    if (flat == name) {
                        place.allowed = table.reachable(f);
                        return true;
                    }
                }
            }
            problem = "a benchmark is named after the folder it measures (<folder>_bench.cpp, '/' as '_')";
            return false;
        }
        const std::string f = tableFolderOf(rel);
        if (f.empty()) {
            problem = "folder " + fs::path(rel).parent_path().generic_string() + " is not in the layer table";
            return false;
        }
        place.allowed = table.reachable(f);
        return true;
    }

    // The file an include names, searched as the compiler does: beside the including file, then in
    // the project root, then (for tests) in tests/. Empty when it is none of the project's files.
    std::string resolve(const std::string& from, const std::string& name) const {
        std::vector<fs::path> bases = {root / fs::path(from).parent_path(), root};
        if (startsWith(from, "tests/")) bases.push_back(root / "tests");
        for (const fs::path& base : bases) {
            // Normalizing removes "." and ".." steps, so that one file reached by different
            // spellings gets one path and one folder.
            const fs::path candidate = (base / name).lexically_normal();
            if (fs::is_regular_file(candidate)) {
                const std::string rel = candidate.lexically_relative(root).generic_string();
                // A match whose path from the root begins with ".." does not count as a project
                // file, and the next base is tried.
                if (!rel.empty() && !startsWith(rel, "..")) return rel;
            }
        }
        return std::string();
    }

    struct Include {
        int line = 0;
        std::string name;
    };

    static std::vector<Include> includesOf(const fs::path& file) {
        // Only includes in quotes match; those in angle brackets are ignored. The backslash before
        // the last quote is needed: without it the bracket and quote would end the raw string
        // early.
        static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
        std::vector<Include> out;
        std::ifstream in(file);
        std::string text;
        int line = 0;
        // The text is read line by line without evaluating conditions, so includes in both
        // branches of an #if are found.
        while (std::getline(in, text)) {
            ++line;
            std::smatch m;
            if (std::regex_search(text, m, quoted)) out.push_back({line, m[1].str()});
        }
        return out;
    }

    // Checks the includes of a file against the place of the file that brought it in (itself, or the
    // test that includes a support header).
    void check(const std::string& file, const Place& place, const std::string& subject, std::set<std::string>& visited) {
        // Ends the recursion when support headers include each other, and reads a header only once
        // for each subject.
        if (!visited.insert(file).second) return;
        const std::string own = folderOf(file);
        for (const Include& inc : includesOf(root / file)) {
            const std::string target = resolve(file, inc.name);
            if (target.empty()) {
                add(file, inc.line, "includes \"" + inc.name + "\", which is no file of the project");
                continue;
            }
            const std::string to = folderOf(target);
            // Recorded under the file's own folder, not the subject's, and whether or not the
            // include is allowed: the cycle search and unusedUses need the permitted ones as well.
            // Includes within one folder are left out, so no folder has an edge to itself.
            if (to != own) edges[own][to].push_back({file, inc.line, inc.name});
            // For a support header, own is the support folder while place belongs to the test, so
            // a header may include its neighbours and whatever that test may use.
            if (to != own && to != place.folder && place.allowed.count(to) == 0) {
                std::string message = "includes \"" + inc.name + "\" (" + to + "), which " + place.folder +
                                      " may not use (it may use " + joinFolders(withoutSelf(place)) + ")";
                if (file != subject) message += "; included from " + subject;
                add(file, inc.line, message);
            }
            // Only support headers are followed, because run skips them. Every other project file
            // under the walked folders is judged in its own turn.
            if (to == supportFolder && isHeader(target)) check(target, place, subject, visited);
        }
    }

    static std::set<std::string> withoutSelf(const Place& place) {
        std::set<std::string> out = place.allowed;
        // The allowed set normally holds the folder itself, which would be noise in a message
        // about other folders.
        out.erase(place.folder);
        return out;
    }

    void add(const std::string& file, int line, const std::string& message) {
        // A support header's unresolved include is met again for each test that brings it in, with
        // the same text, and is kept once. Messages about forbidden folders name the including
        // test and so stay separate.
        for (const Finding& f : findings)
            if (f.file == file && f.line == line && f.message == message) return;
        findings.push_back({file, line, message});
    }

    // Tarjan's strongly connected components over the folder graph; each component of more than
    // one folder holds a cycle, reported with one include for each step around it.
    void reportCycles() {
        // index is the order in which folders are first visited; low is the smallest index found
        // to be reachable among folders still on the stack.
        std::map<std::string, int> index, low;
        std::set<std::string> onStack;
        std::vector<std::string> stack;
        int counter = 0;
        std::vector<std::set<std::string>> components;
        std::function<void(const std::string&)> visit = [&](const std::string& v) {
            index[v] = low[v] = counter++;
            stack.push_back(v);
            onStack.insert(v);
            // Looking up a folder without includes adds an empty entry to edges. Insertion into a
            // std::map leaves references valid, so the loops of the outer calls can go on.
            for (const auto& [w, uses] : edges[v]) {
                if (index.count(w) == 0) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w) != 0) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
            // v is the first visited folder of its component, and all that lies above it on the
            // stack belongs to it. If core and records include each other, core gets index 0 and
            // records 1; records sees core and gets low 0, so it stays on the stack until core,
            // with low 0 equal to its index, takes both off.
            if (low[v] == index[v]) {
                std::set<std::string> component;
                std::string w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack.erase(w);
                    component.insert(w);
                } while (w != v);
                if (component.size() > 1) components.push_back(component);
            }
        };
        std::vector<std::string> nodes;
        // The names are copied first because visit may add entries to the map.
        for (const auto& [from, to] : edges) nodes.push_back(from);
        for (const std::string& v : nodes)
            if (index.count(v) == 0) visit(v);

        for (const std::set<std::string>& component : components) {
            const std::vector<std::string> cycle = cycleIn(component);
            std::string message = "include cycle between folders:";
            for (const std::string& f : cycle) message += " " + f + " ->";
            message += " " + cycle.front();
            for (size_t i = 0; i < cycle.size(); ++i) {
                const std::string& from = cycle[i];
                // The remainder leads from the last folder back to the first: in a cycle of three,
                // step 2 goes to folder (2 + 1) % 3 = 0.
                const std::string& to = cycle[(i + 1) % cycle.size()];
                // The list is not empty, since cycleIn steps only along recorded edges; the
                // include recorded first is quoted.
                const Use& use = edges[from][to].front();
                message += "\n  " + use.file + ":" + std::to_string(use.line) + ": includes \"" + use.name + "\" (" +
                           to + ")";
            }
            // No single file is at fault, so the file stays empty and text() prints the message
            // without a position.
            add(std::string(), 0, message);
        }
    }

    // A shortest way around the component, from its first folder back to it.
    std::vector<std::string> cycleIn(const std::set<std::string>& component) {
        const std::string start = *component.begin();
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> queue = {start};
        // A breadth-first search, which is why the first way back to the start is a shortest one.
        // The queue grows during the loop, hence the index instead of iterators.
        for (size_t i = 0; i < queue.size(); ++i) {
            // A copy, because push_back below may move the queue's elements.
            const std::string v = queue[i];
            for (const auto& [w, uses] : edges[v]) {
                if (component.count(w) == 0) continue;
                if (w == start) {
                    // Walks back through cameFrom and then reverses. For a -> b -> c -> a the
                    // start is met from c, the path is c, b, a and the result a, b, c; the closing
                    // step to a is implied.
                    std::vector<std::string> path = {v};
                    while (path.back() != start) path.push_back(cameFrom[path.back()]);
                    std::reverse(path.begin(), path.end());
                    return path;
                }
                if (cameFrom.count(w) == 0) {
                    cameFrom[w] = v;
                    queue.push_back(w);
                }
            }
        }
        // Not reached for the components passed in: each has several folders that all reach one
        // another, so the loop finds a way back.
        return {start};
    }

    // One include that crosses from one folder to another, with the name as written in the source,
    // kept so that a cycle can be shown with its evidence.
    struct Use {
        std::string file;
        int line = 0;
        std::string name;
    };

    fs::path root;
    // Held by reference, so the caller's table must outlive the checker.
    const LayerTable& table;
    std::set<std::string> tops;
    // Including folder, then included folder, then the includes between them in the order found.
    std::map<std::string, std::map<std::string, std::vector<Use>>> edges;
    std::vector<Finding> findings;
};

} // namespace

// Follows the table transitively, so a line needs to name only direct uses: with "app: records"
// and "records: core", app reaches app, records and core. The folder itself is always in the
// result, even when the table does not know it.
std::set<std::string> LayerTable::reachable(const std::string& folder) const {
    std::set<std::string> out = {folder};
    std::vector<std::string> todo = {folder};
    while (!todo.empty()) {
        const std::string f = todo.back();
        todo.pop_back();
        const auto it = uses.find(f);
        if (it == uses.end()) continue;
        // Only a folder not seen before is queued, so shared uses are expanded once and the loop
        // ends for any table.
        for (const std::string& used : it->second)
            if (out.insert(used).second) todo.push_back(used);
    }
    return out;
}

// Problems are added to errors and reading goes on, so one pass reports them all. Refused lines
// and names are missing from the result, which makes a table read with errors only partial.
LayerTable readLayerTable(const std::string& text, std::vector<std::string>& errors) {
    LayerTable table;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // A '#' starts a comment anywhere in the line; without one, find gives npos and substr
        // keeps the whole line.
        const std::string content = trim(raw.substr(0, raw.find('#')));
        if (content.empty()) continue;
        const std::string where = "line " + std::to_string(line) + ": ";
        const size_t colon = content.find(':');
        if (colon == std::string::npos) {
            errors.push_back(where + "\"" + content + "\" is no \"folder: folders it builds on\"");
            continue;
        }
        const std::string folder = trim(content.substr(0, colon));
        // The first line of a folder stands; a second one is reported and its uses are dropped.
        if (folder.empty() || table.has(folder)) {
            errors.push_back(where + (folder.empty() ? "a line without its folder" : folder + " is listed twice"));
            continue;
        }
        std::vector<std::string> uses;
        std::istringstream words(content.substr(colon + 1));
        std::string used;
        while (words >> used) {
            // Listed above means built before: the table cannot hold a cycle.
            if (!table.has(used)) {
                errors.push_back(where + folder + " builds on " + used + ", which is not listed above it");
                // Only this name is dropped. The folder is still listed, so lines below that build
                // on it raise no further errors.
                continue;
            }
            uses.push_back(used);
        }
        // Entered after its uses are read, so a folder that names itself is refused like one not
        // listed above. Each listed folder also gets a key in uses, even with no uses, which
        // unusedUses relies on.
        table.folders.push_back(folder);
        table.uses[folder] = uses;
    }
    return table;
}

std::string Finding::text() const {
    // Findings about a cycle or the table belong to no file and have no position to print.
    if (file.empty()) return message;
    return file + ":" + std::to_string(line) + ": " + message;
}

std::vector<Finding> checkTree(const fs::path& root, const LayerTable& table) {
    return Checker(root, table).run();
}

std::vector<Finding> checkTreeAndTable(const fs::path& root, const LayerTable& table) {
    // One checker serves both calls, run first: before it the graph is empty and every use in the
    // table would be reported as unused.
    Checker checker(root, table);
    std::vector<Finding> findings = checker.run();
    for (Finding& f : checker.unusedUses()) findings.push_back(std::move(f));
    return findings;
}

} // namespace layercheck
