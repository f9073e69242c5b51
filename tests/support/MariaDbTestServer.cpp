#include "support/MariaDbTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <glob.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <linux/magic.h>
#include <sys/socket.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "support/Wait.h"

extern char** environ;

namespace corvanta::test {

namespace {

std::string findProgram(const std::vector<std::string>& candidates) {
    for (const std::string& path : candidates)
        if (::access(path.c_str(), X_OK) == 0) return path;
    return {};
}

// A port that nobody listens on now (the kernel's choice for port 0).
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

bool accepts(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return ok;
}

// Starts the program with its output in the log file; 0 when it could not start.
pid_t spawnLogged(std::vector<std::string> args, const std::string& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int result = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? child : 0;
}

// A fresh folder in the machine's memory (a tmpfs at /dev/shm), or empty when there is none.
std::string memoryFolder() {
    struct statfs where {};
    if (::statfs("/dev/shm", &where) != 0 || where.f_type != TMPFS_MAGIC) return {};
    // A whole run's databases take a few hundred megabytes at their peak, and a server whose disk is
    // full waits for room without end: a small /dev/shm (a container's 64 MB) is not used.
    constexpr unsigned long long leastFree = 2ULL << 30;
    if (static_cast<unsigned long long>(where.f_bavail) * where.f_bsize < leastFree) return {};
    std::string pattern = "/dev/shm/corvanta-mariadb-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// A process that ended but was not yet waited for by its parent (a server whose starter is gone)
// still answers a signal; its state says it ended.
bool isRunning(pid_t process) {
    if (::kill(process, 0) != 0) return false;
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos || nameEnd + 2 >= line.size() || line[nameEnd + 2] != 'Z';
}

// The data folder of a server made in the folder: where its link points when it lives in memory.
void removeData(const std::filesystem::path& folder) {
    std::error_code ignored;
    const std::filesystem::path link = folder / "data";
    if (std::filesystem::is_symlink(link, ignored)) {
        std::filesystem::remove_all(std::filesystem::read_symlink(link, ignored), ignored);
        std::filesystem::remove(link, ignored);
    }
}

} // namespace

std::string MariaDbTestServer::odbcDriverPath() {
    glob_t found{};
    std::string path;
    if (glob("/usr/lib/*/odbc/libmaodbc.so", 0, nullptr, &found) == 0 && found.gl_pathc > 0) path = found.gl_pathv[0];
    globfree(&found);
    return path;
}

std::string MariaDbTestServer::start(const std::filesystem::path& folder) {
    const std::string install = findProgram({"/usr/bin/mariadb-install-db", "/usr/bin/mysql_install_db"});
    const std::string server = findProgram({"/usr/sbin/mariadbd", "/usr/sbin/mysqld"});
    if (install.empty() || server.empty()) return "the MariaDB server (Debian package mariadb-server) is not installed";
    if (odbcDriverPath().empty()) return "the MariaDB ODBC driver (Debian package odbc-mariadb) is not installed";

    // A throwaway server's files may as well stay in memory: its syncs then cost nothing, and the
    // statements that build tables (each synced to disk several times) take a fraction of their time.
    removeData(folder);
    dataFolder = folder;
    if (const std::string memory = memoryFolder(); !memory.empty()) {
        std::error_code failed;
        std::filesystem::create_directory_symlink(memory, folder / "data", failed);
        if (failed) std::filesystem::remove(memory, failed);
    }
    const std::string data = (folder / "data").string();
    const std::string log = (folder / "server.log").string();
    const std::string logFileSize = "64M";
    // The server's temporary tables in a folder of its own: two servers set up at once in the
    // machine's /tmp removed each other's, and the set-up of one failed.
    const std::filesystem::path temporary = folder / "tmp";
    std::error_code notMade;
    std::filesystem::create_directories(temporary, notMade);
    const std::string temporaryFolder = "--tmpdir=" + temporary.string();
    // mariadbd refuses to run as root unless told to, and never reads the machine's configuration here.
    const std::string user = ::geteuid() == 0 ? "--user=root" : "--user=" + std::to_string(::geteuid());
    const pid_t installer = spawnLogged({install, "--no-defaults", "--datadir=" + data, user,
                                         "--auth-root-authentication-method=normal", "--skip-test-db",
                                         "--lower-case-table-names=" + tableNameFolding,
                                         "--innodb-log-file-size=" + logFileSize, temporaryFolder},
                                        log);
    int status = 0;
    if (installer == 0 || ::waitpid(installer, &status, 0) != installer || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "mariadb-install-db failed (see " + log + ")";

    serverPort = freePort();
    if (serverPort == 0) return "no free port";
    pid = spawnLogged({server, "--no-defaults", "--datadir=" + data, user, temporaryFolder,
                       "--bind-address=127.0.0.1", "--port=" + std::to_string(serverPort),
                       "--socket=" + (folder / "s.sock").string(), "--pid-file=" + (folder / "server.pid").string(), "--skip-grant-tables",
                       "--lower-case-table-names=" + tableNameFolding, "--skip-log-bin", "--skip-name-resolve",
                       // Room for the dictionary's own tables, which grow to hundreds of thousands of
                       // columns in a run. A pool of a thousand pages and a log of a few megabytes flushed
                       // without rest (400,000 pages a minute); on a loaded machine a run's server was
                       // seen to end mid-run after ten minutes, as its watchdog on the dictionary's latch
                       // ends a server whose waits last that long.
                       "--innodb-buffer-pool-size=256M", "--innodb-log-file-size=" + logFileSize,
                       // The suites make hundreds of databases of sixty tables each, their schema changed at
                       // once from several connections. With the dictionary's cache smaller than that, the
                       // server's background eviction of table definitions and its statistics recalculation
                       // were seen to hang every ALTER TABLE for good (MariaDB 10.11); with room for every
                       // table and statistics kept in memory, neither runs.
                       "--table-definition-cache=40000", "--table-open-cache=40000", "--innodb-stats-persistent=OFF",
                       // Nothing of a test's server needs to outlive a crash of the machine.
                       "--innodb-flush-log-at-trx-commit=2", "--innodb-doublewrite=0"},
                      log);
    if (pid == 0) return "mariadbd could not be started";
    bool ended = false;
    const bool listening = waitFor([&] { return (ended = ::waitpid(pid, &status, WNOHANG) == pid) || accepts(serverPort); },
                                   std::chrono::seconds(60), std::chrono::milliseconds(100));
    if (ended) {
        pid = 0;
        return "mariadbd ended at start-up (see " + log + ")";
    }
    if (listening) return {};
    stop();
    return "mariadbd did not accept connections within a minute (see " + log + ")";
}

void MariaDbTestServer::stop() {
    if (pid == 0) {
        if (!dataFolder.empty()) removeData(dataFolder);
        return;
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    if (!waitFor([&] { return ::waitpid(pid, &status, WNOHANG) != 0; }, std::chrono::seconds(30),
                 std::chrono::milliseconds(50))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    pid = 0;
    if (!dataFolder.empty()) removeData(dataFolder);
}

MariaDbTestServer::~MariaDbTestServer() { stop(); }

int MariaDbTestServer::shared(std::string& problem) {
    if (const char* folder = std::getenv("CORVANTA_TEST_MARIADB"); folder && *folder) {
        std::ifstream in(std::filesystem::path(folder) / "port");
        int port = 0;
        if (in >> port && port > 0 && accepts(port)) return port;
    }
    // Kept for the whole process: the tests of a program share it, and it ends with the process.
    static std::string started = "not started";
    static std::filesystem::path* folder = nullptr;
    static MariaDbTestServer* server = nullptr;
    if (!server) {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvanta-mariadb-XXXXXX").string();
        server = new MariaDbTestServer;
        if (!::mkdtemp(pattern.data())) return problem = "no folder for the server", 0;
        folder = new std::filesystem::path(pattern);
        started = server->start(*folder);
        std::atexit([] {
            delete server;
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
            delete folder;
        });
    }
    problem = started;
    return started.empty() ? server->port() : 0;
}

bool MariaDbTestServer::stopRunning(const std::filesystem::path& folder) {
    std::ifstream in(folder / "server.pid");
    MariaDbTestServer server;
    const bool named = static_cast<bool>(in >> server.pid);
    const bool running = named && isRunning(server.pid);
    if (running) {
        ::kill(server.pid, SIGTERM);
        // Not our child: wait for the pid to go.
        if (!waitFor([&] { return !isRunning(server.pid); }, std::chrono::seconds(30), std::chrono::milliseconds(50)))
            ::kill(server.pid, SIGKILL);
    }
    server.pid = 0;
    removeData(folder);
    return running || !named;
}

std::string MariaDbTestServer::faultsInLog(const std::filesystem::path& folder) {
    std::ifstream in(folder / "server.log");
    std::string line, faults;
    bool started = false;
    // What mariadb-install-db printed before the server's start is not the run's.
    while (std::getline(in, line)) {
        if (line.find("ready for connections") != std::string::npos) started = true;
        if (!started) continue;
        for (const char* sign : {"[ERROR]", "[FATAL]", "Disk full", "Difficult to find free blocks",
                                 "long semaphore wait", "got signal"}) {
            if (line.find(sign) == std::string::npos) continue;
            faults += line + "\n";
            break;
        }
    }
    constexpr size_t mostShown = 8000;
    if (faults.size() > mostShown) faults = "...\n" + faults.substr(faults.size() - mostShown);
    return faults;
}

} // namespace corvanta::test
