/*
 * Keeps what the running program shares: its folders, log, database connection, main window and
 * user. installWindowLayer plugs this into the hooks through which the lower layers log, show
 * errors and find the database. init has to set the paths before writeLog can write anything;
 * openApplicationDatabase then reads a settings file, builds the database anew if asked and leaves
 * the connection in the database member. takeRunState and restoreRunState swap the state of a run
 * out and back as one.
 */
#include "gui/platform/kelApplication.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "compat/win32/Window.h"
#include "core/App_Software.h"
#include "core/CoreHooks.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "core/kelIniFile.h"
#include "core/kelTextFile.h"
#include "core/kelWalkInCustomer.h"
#include "db/DatabaseHooks.h"
#include "db/SqlNames.h"
#include "db/kelDatabase.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/Win32Dialog.h"
#include "gui/platform/Win32Frame.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelMessageBox.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "gui/platform/kelTooltip.h"

namespace {

// Any other text counts as no, so a missing value, "1" and "yes" all switch the setting off.
bool isYes(const kelString& value) { return value.equalsIgnoreCase(u"Y") || value.equalsIgnoreCase(u"true"); }

// A null component stands for the main window. The root window is preferred to the component's own
// when there is one. The result is null when no window is found, so callers must be ready for
// that.
HWND nativeWindowOf(kelComponent* component) {
    kelWindow* window = nullptr;
    if (component != nullptr) window = component->getWindow();
    else window = getApplication().getMainWindow();
    if (window != nullptr && window->getRootWindow() != nullptr) window = window->getRootWindow();
    return window != nullptr ? window->getHandle() : nullptr;
}

// Travels through EnumWindows as its LPARAM: process and frame are set by closeAllWindows, found
// is filled by the callback.
struct WindowsOfProcess {
    DWORD process = 0;
    HWND frame = nullptr;
    std::vector<HWND> found;
};

// The main frame is left out because closeAllWindows closes it last. TRUE is returned for a
// skipped window too, since FALSE would end the enumeration early.
BOOL collectWindowOfProcess(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowsOfProcess*>(param);
    DWORD process = 0;
    if (window != search->frame && GetWindowThreadProcessId(window, &process) != 0 && process == search->process)
        search->found.push_back(window);
    return TRUE;
}

} // namespace

kelApplication::kelApplication() { userRights.clear(); }

void kelApplication::installWindowLayer() {
    // The lower layers reach the one application object of the program, never a stand-alone one.
    coreHooks().writeLog = [](const kelString& text) { getApplication().writeLog(text); };
    coreHooks().windowOfComponent = &nativeWindowOf;
    databaseHooks().showInvalidFunction = [](const kelString& message, const kelString& title) {
        showErrorMessage(getApplication().getMainWindow(), message, title);
    };
    // These hooks ask the application at each call instead of keeping a copy, so they follow a
    // database, user or settings path that is exchanged later.
    databaseHooks().applicationDatabase = [] { return getApplication().getDatabase(); };
    databaseHooks().actingEmployee = [] { return getApplication().userKey; };
    databaseHooks().settingsFile = [] { return getApplication().getSettingsFilePath(); };
    platformHooks().dialogPlatform = &Win32Dialog::make;
    platformHooks().framePlatform = &Win32Frame::make;
    platformHooks().windowTooltip = &kelTooltip::make;
}

kelApplication::~kelApplication() {
    // This body runs before the members are destroyed, so the database goes while the paths and
    // the rest of the application still exist.
    mutex.close();
    database.reset();
}

// takeRunState puts a new state's values into the application, so the rights have to be cleared
// here just as the application's own constructor does.
kelApplication::RunState::RunState() { userRights.clear(); }
kelApplication::RunState::~RunState() = default;
kelApplication::RunState::RunState(RunState&&) noexcept = default;
kelApplication::RunState& kelApplication::RunState::operator=(RunState&&) noexcept = default;

// The caller becomes the owner of the old state, open database included, and the application is
// left with the values of a new one.
kelApplication::RunState kelApplication::takeRunState() {
    RunState taken;
    exchangeRunState(taken);
    return taken;
}

// The state that was current ends up in the parameter and is destroyed with it, so a database
// opened in the meantime goes too.
void kelApplication::restoreRunState(RunState state) { exchangeRunState(state); }

// Swapping moves the database and the gateway helper without closing or copying them. A field that
// belongs to a run must be listed here, or it would stay behind in the application when the others
// leave.
void kelApplication::exchangeRunState(RunState& state) {
    std::swap(dataFolder, state.dataFolder);
    std::swap(imagesFolder, state.imagesFolder);
    std::swap(settingsFilePath, state.settingsFilePath);
    std::swap(logFilePath, state.logFilePath);
    std::swap(database, state.database);
    std::swap(paymentGatewayHelper, state.paymentGatewayHelper);
    std::swap(mainWindow, state.mainWindow);
    std::swap(focusedComponentId, state.focusedComponentId);
    std::swap(userKey, state.userKey);
    std::swap(userName, state.userName);
    std::swap(userTitle, state.userTitle);
    std::swap(userRights, state.userRights);
    std::swap(onScreenKeyboard, state.onScreenKeyboard);
}

// Made at the first call and kept in the run state, so exchanging the state exchanges the helper
// as well.
IPaymentGatewayHelper& kelApplication::getPaymentGatewayHelper() {
    if (!paymentGatewayHelper) paymentGatewayHelper = makePaymentGatewayHelper();
    return *paymentGatewayHelper;
}

kelApplication& getApplication() {
    // Built on first use so that components made during static initialisation still get ids.
    static kelApplication application;
    return application;
}

// ---- Folders and the log.

void kelApplication::init(const kelString& data, const kelString& images, const kelString& settings) {
    // The paths are stored first because the log's path is built from the data folder: with an
    // edition named Lite the file is LiteLog.txt in that folder.
    dataFolder = data;
    imagesFolder = images;
    settingsFilePath = settings;
    logFilePath = dataFolder + getPathSeparator() + GetSoftware()->GetEdition() + u"Log.txt";
    // The data folder and the log hold customers and sales: an installation made open to others is
    // narrowed to its owner.
    restrictToOwner(dataFolder, 0700);
    restrictToOwner(logFilePath, 0600);
    // The log of the last run is kept (it may be the only account of a crash): lines are appended, and
    // a log grown past its size limit becomes the one older log, replacing the one before.
    struct stat logInfo {};
    // A log that does not exist yet makes stat fail, and nothing is renamed. The size is looked at
    // here and not in writeLog, so a log may pass the limit during a run and is moved aside by the
    // next init.
    if (::stat(logFilePath.toUtf8().c_str(), &logInfo) == 0 && logInfo.st_size > logSizeLimit)
        ::rename(logFilePath.toUtf8().c_str(), getOlderLogFilePath().toUtf8().c_str());
}

void kelApplication::getStartupPaths(kelString& data, kelString& images, kelString& settings) const {
    data = dataFolder;
    images = imagesFolder;
    settings = settingsFilePath;
}

void kelApplication::writeLog(const kelString& text) {
    // Before init there is no log path, and the text is dropped without an error.
    if (text.isEmpty() || logFilePath.isEmpty()) return;
    kelString line = text;
    line.trim();
    while (!line.isEmpty()) {
        char16_t last = line.charAt(line.length() - 1);
        if (last != u'\n' && last != u'\r') break;
        line.deleteCharAt(line.length() - 1);
    }
    if (line.isEmpty()) return;
    // A path or a system text with a line break inside must not start a line of its own.
    line.replaceAll(kelString(u"\r"), kelString(u" "));
    // Each break becomes one space, so "a\r\nb" is logged as "a", two spaces and "b".
    line.replaceAll(kelString(u"\n"), kelString(u" "));
    kelTextFile log;
    // The file is opened and closed for each line, so no line waits in an open file for the next
    // one. A log that cannot be opened loses the line silently; reporting that through writeLog
    // would only come back here.
    if (!log.open(logFilePath, "at+")) return;
    log.write((textTimestampNow() + u": " + line).toUtf8() + "\n");
    log.close();
}

// ---- The database connection.

int32_t kelApplication::readConnectionSettings(const kelString& path, kelString& databaseName, kelString& provider,
                                               kelString& server, kelString& port, kelString& userName,
                                               kelString& password, int32_t& windowsAuthentication,
                                               kelString& sqlDialect, int32_t& rebuild) {
    // Used when the file names no database: the program files drive, then the application's name
    // as a folder and the edition as the file, such as Lite.db in a folder Shop.
    kelString defaultDatabase;
    kelFile::getProgramFilesDrive(defaultDatabase);
    defaultDatabase.append(GetSoftware()->GetApplicationName());
    defaultDatabase.append(getPathSeparator());
    defaultDatabase.append(GetSoftware()->GetEdition());
    defaultDatabase.append(u".db");
    const kelString defaultServer(u"127.0.0.1");
    const kelString defaultProvider(u"{SQL Server}");
    windowsAuthentication = 0;
    rebuild = 0;

    kelIniFile file;
    // The answer is 1 even when the file cannot be loaded, so it does not tell success. The text
    // outputs then keep what the caller passed in; openApplicationDatabase passes an empty dialect
    // and notices the failure by that.
    if (!file.load(path)) return 1;
    restrictSettingsFile(path);

    sqlDialect = file.getValue(u"CONNECTIONTYPE", u"SqlDialect");
    rebuild = isYes(file.getValue(u"CONNECTIONTYPE", u"RebuildDatabase")) ? 1 : 0;

    databaseName = file.getValue(u"Connection", u"DatabaseName");
    if (databaseName.isEmpty()) databaseName = defaultDatabase;
    provider = file.getValue(u"Connection", u"Provider");
    if (provider.isEmpty()) provider = defaultProvider;
    server = file.getValue(u"Connection", u"Server");
    if (server.isEmpty()) server = defaultServer;
    // Port, user name, password and dialect get no default, unlike the database name, provider and
    // server.
    port = file.getValue(u"Connection", u"Port");
    windowsAuthentication = isYes(file.getValue(u"Connection", u"WindowsAuthentication")) ? 1 : 0;
    userName = file.getValue(u"Connection", u"UserName");
    password = revealSettingsPassword(file.getValue(u"Connection", u"Password"));
    return 1;
}

// Only the rebuild flag is written. The other values are unnamed parameters and are ignored, so
// what the file says about the connection stays. The answer is 0 whether or not the file could be
// loaded.
int32_t kelApplication::saveConnectionSettings(const kelString& path, const kelString&, const kelString&,
                                               const kelString&, const kelString&, const kelString&,
                                               const kelString&, int32_t, const kelString&, int32_t rebuild) {
    kelIniFile file;
    if (file.load(path)) {
        file.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", rebuild ? kelString(u"Y") : kelString(u"N"));
        saveSettingsFile(file, path);
    }
    return 0;
}

// SQLSERVER, DB2 and any unknown name all give ODBC, so a misspelt dialect is not noticed here;
// isKnownDialect has to be asked for that.
int32_t kelApplication::connectionTypeOf(const kelString& sqlDialect) {
    if (sqlDialect.equalsIgnoreCase(u"SQLITE")) return connectionSqlite;
    if (sqlDialect.equalsIgnoreCase(u"MARIADB")) return connectionMariaDb;
    return connectionOdbc;
}

// Makes the database object for the dialect in the settings file but does not open it, and does
// not act on the rebuild flag.
void kelApplication::createDatabase(const kelString& path) {
    database.reset();
    kelString name, provider, server, port, user, password, dialect;
    int32_t windowsAuthentication = 0, rebuild = 0;
    readConnectionSettings(path, name, provider, server, port, user, password, windowsAuthentication, dialect,
                           rebuild);
    createDatabaseForDialect(dialect);
}

// The problem text in openApplicationDatabase lists the same names, so a new dialect has to be
// added in both places.
bool kelApplication::isKnownDialect(const kelString& sqlDialect) {
    for (const char16_t* known : {u"SQLITE", u"MARIADB", u"SQLSERVER", u"DB2"})
        if (sqlDialect.equalsIgnoreCase(known)) return true;
    return false;
}

namespace {

// Gives a configured but unopened database that the caller owns, so a rebuild can use one of its
// own without touching the application's.
std::unique_ptr<kelDatabase> databaseForDialect(const kelString& sqlDialect) {
    auto made = std::make_unique<kelDatabase>();
    made->SetConnectionType(kelApplication::connectionTypeOf(sqlDialect));
    // An ODBC connection starts in SQL Server's forms; DB2 has its own.
    if (sqlDialect.equalsIgnoreCase(u"DB2")) made->SetDialect(dialectDb2);
    return made;
}

} // namespace

void kelApplication::createDatabaseForDialect(const kelString& sqlDialect) {
    // Destroys the old database before the new one is made; the assignment alone would have both
    // alive for a moment.
    database.reset();
    database = databaseForDialect(sqlDialect);
}

int32_t kelApplication::openApplicationDatabase(const kelString& settingsPath, kelString& problem,
                                                const std::function<void(IDatabase&)>& build) {
    // Cleared first, so that problem is empty whenever the answer is 1.
    problem = kelString();
    database.reset();
    // One read of the settings file gives the connection type and every connection value.
    kelString name, provider, server, port, user, password, dialect;
    int32_t windowsAuthentication = 0, rebuild = 0;
    readConnectionSettings(settingsPath, name, provider, server, port, user, password, windowsAuthentication, dialect,
                           rebuild);
    // Stops a settings file that could not be loaded as well as one with a wrong name; otherwise
    // connectionTypeOf would turn either into an ODBC connection.
    if (!isKnownDialect(dialect)) {
        problem = kelString(u"The application settings file ") + settingsPath +
                  u" is damaged or cannot be read: it names no SqlDialect that this program knows (SQLITE, MARIADB, "
                  u"SQLSERVER or DB2).\nThe file was left as it is and no database was opened.";
        return 0;
    }
    // A server is reached by the name of a database on it. A settings file moved over from the embedded
    // database still names its file there: said as that, before a build or a connection is tried.
    if (connectionTypeOf(dialect) == connectionMariaDb && !isSqlIdentifier(name)) {
        problem = kelString(u"The application settings file ") + settingsPath +
                  u" connects to a MariaDB server (SqlDialect MARIADB), but its DatabaseName in section "
                  u"[Connection] is \"" + name +
                  u"\". A database name on the server is expected there (letters, digits and underscores, "
                  u"for example shop).\nThe file was left as it is and no database was opened.";
        return 0;
    }
    if (rebuild) {
        {
            // The build works on a database object of its own, which the inner block destroys
            // before the application's connection is opened below.
            std::unique_ptr<kelDatabase> building = databaseForDialect(dialect);
            // An SQLite database skips this step and goes straight to Open; the other types are
            // asked to create the database first.
            if (building->GetConnectionType() != connectionSqlite)
                building->CreateDatabase(name, provider, server, port.toInt(), user, password, windowsAuthentication);
            if (building->Open(name, provider, server, port.toInt(), user, password, windowsAuthentication)) {
                if (build) build(*building);
                building->Close();
            }
        }
        // Sets the flag back to N, so that the next start opens the database instead of building
        // it again.
        saveConnectionSettings(settingsPath, name, provider, server, port, user, password, windowsAuthentication,
                               dialect, 0);
    }
    createDatabaseForDialect(dialect);
    if (database->Open(name, provider, server, port.toInt(), user, password, windowsAuthentication)) return 1;
    // The unopened database object stays in place after a failure, so a database that exists is
    // not proof of an open connection; the answer 0 is what tells.
    kelString error;
    database->GetLastError(error);
    problem = error + u"\nMake sure the application settings file " + settingsPath +
              u" is configured with the correct database path/name";
    return 0;
}

// ---- Windows.

void kelApplication::closeAllWindows() {
    if (mainWindow == nullptr) return;
    WindowsOfProcess search;
    search.frame = mainWindow->getHandle();
    // No process id means that the frame's native window is gone, and there is nothing to compare
    // the other windows with.
    if (GetWindowThreadProcessId(search.frame, &search.process) == 0) return;
    // Gathered first: closing a window changes the list being walked.
    EnumWindows(&collectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    // Closing one window may destroy others in the list, such as those it owns, so each handle is
    // checked again just before use. SendMessageW waits until the window has dealt with its close.
    for (HWND window : search.found)
        if (IsWindow(window)) SendMessageW(window, WM_CLOSE, 0, 0);
    // Posted, not sent: the frame gets its close after this call has returned to the message loop,
    // when the other windows have had theirs.
    PostMessageW(search.frame, WM_CLOSE, 0, 0);
}

void kelApplication::showError(const kelString& message, const kelString& title) {
    showErrorMessage(nullptr, message, title);
}

// ---- Printer roles.

int32_t kelApplication::getReportPrinterSettings(PrinterSettings& out) {
    // The three printer methods share one lookup and differ only in the role they pass.
    return lookupPrinterSettings(PrinterSettings::reportRole, out);
}

int32_t kelApplication::getReceiptPrinterSettings(PrinterSettings& out) {
    return lookupPrinterSettings(PrinterSettings::receiptRole, out);
}

int32_t kelApplication::getKitchenPrinterSettings(PrinterSettings& out) {
    return lookupPrinterSettings(PrinterSettings::kitchenRole, out);
}

void listInstalledPrinters(std::vector<kelString>& out) {
    // Emptied first, so that printers from an earlier call do not remain in the list.
    out.clear();
    kelPrinterRecordManager::getInstalledPrinters(out);
}

// ---- Fixed values.

int32_t kelApplication::getPhoneMask(kelString& out) {
    out = u"(###) ###-####";
    return 1;
}

int32_t kelApplication::getWalkInCustomerKey(kelString& out) {
    out = walkInCustomerKey;
    return 1;
}

int32_t kelApplication::getDateOrder(kelString& first, kelString& second, kelString& third) {
    // The order is fixed: no setting and no system locale is consulted, and the answer is 1 every
    // time.
    first = u"MONTH";
    second = u"DAY";
    third = u"YEAR";
    return 1;
}

kelString kelApplication::getPrinterFilePath() const {
    // Built from the current data folder at each call, so it changes with init and with an
    // exchanged run state.
    return dataFolder + getPathSeparator() + u"kelPrinters.dat";
}
