// layer_check <project root> [<layer table>]: prints every include that the layer table does not
// allow, every include cycle between folders and every folder a line names that its folder's files
// never include, and exits 1 when there is any (the table defaults to scripts/layers.txt under the
// root).
#include <fstream>
#include <iostream>
#include <sstream>

#include "LayerCheck.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: layer_check <project root> [<layer table>]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path tablePath = argc > 2 ? std::filesystem::path(argv[2]) : root / "scripts" / "layers.txt";
    std::ifstream in(tablePath);
    if (!in) {
        std::cerr << tablePath.string() << ": cannot be read\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    const layercheck::LayerTable table = layercheck::readLayerTable(text.str(), errors);
    for (const std::string& e : errors) std::cerr << tablePath.string() << ": " << e << '\n';
    if (!errors.empty()) return 1;

    const std::vector<layercheck::Finding> findings = layercheck::checkTreeAndTable(root, table);
    for (const layercheck::Finding& f : findings) std::cerr << f.text() << '\n';
    if (!findings.empty()) {
        std::cerr << "layer check: " << findings.size() << " problem(s); the layers are in " << tablePath.string()
                  << '\n';
        return 1;
    }
    std::cout << "layer check: every include keeps to " << tablePath.string() << '\n';
    return 0;
}
