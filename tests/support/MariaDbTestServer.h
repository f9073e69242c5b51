// A MariaDB server of the test's own: a private data folder made by mariadb-install-db (in memory when
// the machine's /dev/shm has room, linked from the folder as "data"), mariadbd on 127.0.0.1 on a free
// port with its socket, log and temporary files in that folder, stopped by its pid when the object
// goes, its data with it. Debian's mariadb-server and odbc-mariadb (scripts/install-deps) provide the
// server and the ODBC driver; without them start() says what is missing, and the test fails saying so:
// a run that cannot reach its server has not tried the server engine.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace corvanta::test {

class MariaDbTestServer {
public:
    MariaDbTestServer() = default;
    MariaDbTestServer(const MariaDbTestServer&) = delete;
    MariaDbTestServer& operator=(const MariaDbTestServer&) = delete;
    ~MariaDbTestServer();

    // Empty once the server accepts connections, else what went wrong. The server keeps no grant
    // tables (any user name reaches every database) and folds table names to lower case, as a shop's
    // server for this program is set up.
    std::string start(const std::filesystem::path& folder);
    // Called before start: the server keeps table names in the letter case they are written in
    // (lower_case_table_names=0, the server's own default on Linux), as a server not set up for the
    // program does.
    void keepTableNameCase() { tableNameFolding = "0"; }
    void stop();
    int port() const { return serverPort; }

    // The MariaDB ODBC driver library (Debian package odbc-mariadb); empty when it is not installed.
    static std::string odbcDriverPath();

    // The server that ctest starts once for a whole run (the program mariadb_test_server, its folder in
    // CORVANTA_TEST_MARIADB) when there is one, else one of this process's own, started at the first
    // call and ended with the process. Gives its port, or 0 with the problem in problem.
    static int shared(std::string& problem);

    // Leaves the server running when the object goes (a server for other processes), or stops the one
    // whose pid file is in the folder.
    void release() {
        pid = 0;
        dataFolder.clear();
    }
    // False when a pid file names a server that had already ended (it crashed or was killed meanwhile).
    static bool stopRunning(const std::filesystem::path& folder);
    // The lines of the server's log in the folder that tell of a fault (errors, a fatal end, a server
    // that waits for room on its disk), for a run's report; empty when there is none.
    static std::string faultsInLog(const std::filesystem::path& folder);

private:
    pid_t pid = 0;
    // The folder the server was made in; its data, in memory where the machine has a tmpfs, goes with it.
    std::filesystem::path dataFolder;
    int serverPort = 0;
    std::string tableNameFolding = "1";
};

} // namespace corvanta::test
