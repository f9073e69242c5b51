// One MariaDB server for a whole test run: "start FOLDER" makes it in the folder, leaves it running
// and writes its port to FOLDER/port; "stop FOLDER" ends it. ctest runs the two around the tests that
// use the server, which find it through CORVANTA_TEST_MARIADB.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "support/MariaDbTestServer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mariadb_test_server start|stop FOLDER\n";
        return 2;
    }
    const std::string command = argv[1];
    const std::filesystem::path folder = argv[2];
    std::error_code ignored;
    if (command == "stop") {
        // A server that ended before its stop failed every test still using it; its log says why.
        const bool wasRunning = corvanta::test::MariaDbTestServer::stopRunning(folder);
        const std::string faults = corvanta::test::MariaDbTestServer::faultsInLog(folder);
        if (!faults.empty()) std::cout << "the server's log tells of faults:\n" << faults;
        std::filesystem::remove_all(folder, ignored);
        if (!wasRunning) {
            std::cout << "the MariaDB server had ended before the run's end\n";
            return 1;
        }
        return 0;
    }
    // A server left over by a run that was stopped half-way goes first.
    corvanta::test::MariaDbTestServer::stopRunning(folder);
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    corvanta::test::MariaDbTestServer server;
    const std::string problem = server.start(folder);
    if (!problem.empty()) {
        // Each test then starts a server of its own, or fails with the same problem.
        std::cout << "no MariaDB server: " << problem << "\n";
        return 0;
    }
    std::ofstream(folder / "port") << server.port() << "\n";
    server.release();
    return 0;
}
