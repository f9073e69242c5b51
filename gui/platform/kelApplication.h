// The one application object of the program: the folders and settings file that start-up hands it,
// the application database, the main window, the card-gateway helper, the component-id counter, the
// focused component, the logged-in user's texts and limits, and the log file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/kelColor.h"
#include "core/kelSettingsProtection.h"
#include "core/kelString.h"
#include "core/kelUserRights.h"
#include "db/DatabaseHooks.h"
#include "gui/platform/IPaymentGatewayHelper.h"
#include "gui/platform/kelMutex.h"

class IDatabase;
class kelFrame;
class kelIniFile;
struct PrinterSettings;

class kelApplication {
public:
    // Connection types of the application database, chosen by the settings' SQL dialect.
    static constexpr int32_t connectionSqlite = 1001;
    static constexpr int32_t connectionMariaDb = 1002;
    static constexpr int32_t connectionOdbc = 1003;

    kelApplication();
    virtual ~kelApplication();
    kelApplication(const kelApplication&) = delete;
    kelApplication& operator=(const kelApplication&) = delete;

    // Every component constructor calls it; the first call answers 1 and ids are never reused.
    int32_t nextComponentId() { return ++nextId; }

    kelFrame* getMainWindow() const { return mainWindow; }
    void setMainWindow(kelFrame* frame) { mainWindow = frame; }
    // The card-gateway facade, made by the hook on first use and owned until the application goes.
    IPaymentGatewayHelper& getPaymentGatewayHelper();
    void setOnScreenKeyboard(int32_t flag) { onScreenKeyboard = flag; }

    // ---- Folders and the log.
    // Stores the three paths; from then on the file layer's open failures are logged here. The log of
    // the last run is kept: new lines are appended, and a log grown past logSizeLimit bytes is first
    // renamed to the older log (getOlderLogFilePath), replacing the one before. The data folder and
    // the log are narrowed to their owner when they are open to others.
    void init(const kelString& data, const kelString& images, const kelString& settings);
    static constexpr int64_t logSizeLimit = 1024 * 1024;
    void getStartupPaths(kelString& data, kelString& images, kelString& settings) const;
    kelString getDataFolder() const { return dataFolder; }
    kelString getImagesFolder() const { return imagesFolder; }
    kelString getSettingsFilePath() const { return settingsFilePath; }
    // The data folder, "/", the edition name and "Log.txt"; empty before init.
    kelString getLogFilePath() const { return logFilePath; }
    // The data folder, "/", the edition name and "Log.old.txt"; empty before init.
    kelString getOlderLogFilePath() const {
        return logFilePath.isEmpty() ? kelString() : logFilePath.left(logFilePath.length() - 4) + u".old.txt";
    }
    // One line "YYYYMMDDHHMMSS: text"; a text that is empty once trimmed of spaces and line ends is
    // not written, and a log that cannot be opened loses the line.
    void writeLog(const kelString& text);

    // ---- The database connection in the settings file.
    // Section CONNECTIONTYPE (SqlDialect, RebuildDatabase) and section Connection (DatabaseName,
    // Provider, Server, Port, WindowsAuthentication, UserName, Password). A file that cannot be loaded
    // leaves the texts as passed and both flags 0. Returns 1.
    int32_t readConnectionSettings(const kelString& path, kelString& databaseName, kelString& provider,
                                   kelString& server, kelString& port, kelString& userName, kelString& password,
                                   int32_t& windowsAuthentication, kelString& sqlDialect, int32_t& rebuild);
    // Writes RebuildDatabase ("Y" or "N") into the file when it loads; the other values are not
    // written. Returns 0.
    int32_t saveConnectionSettings(const kelString& path, const kelString& databaseName, const kelString& provider,
                                   const kelString& server, const kelString& port, const kelString& userName,
                                   const kelString& password, int32_t windowsAuthentication,
                                   const kelString& sqlDialect, int32_t rebuild);
    // Replaces the application database object by a new, unopened one of the type the settings ask for.
    void createDatabase(const kelString& path);
    // The same for a SQL dialect already read from the settings (start-up reads the file once).
    void createDatabaseForDialect(const kelString& sqlDialect);
    // The start-up's open of the application database, from one read of the settings file. A file that
    // cannot be read or names no known SqlDialect is damaged: nothing is guessed, nothing written into
    // it and nothing opened. When the file asks for a rebuild, build runs on a database object of its
    // own, opened with the file's values (a server database is created first; an SQLite file never
    // is), and the request is cleared whatever came of it. Then the database is opened as it is and
    // never created, so a damaged DatabaseName cannot lead to a new, empty database. 1 when open;
    // otherwise problem holds the text of the start-up's "Connection Error" box, which names the file.
    int32_t openApplicationDatabase(const kelString& settingsPath, kelString& problem,
                                    const std::function<void(IDatabase&)>& build = nullptr);
    IDatabase* getDatabase() const { return database.get(); }
    // The connection type that a SqlDialect text asks for: "SQLITE" and "MARIADB" (any case) their own,
    // anything else ODBC.
    static int32_t connectionTypeOf(const kelString& sqlDialect);
    // The dialects a settings file may name (any case): "SQLITE" and "MARIADB", and the two reached
    // through an ODBC driver that the export dialog writes, "SQLSERVER" and "DB2". Any other text,
    // the empty one included, is a damaged or foreign settings file.
    static bool isKnownDialect(const kelString& sqlDialect);

    // The database password is never kept in clear text in a settings file: the settings file's
    // protection of the core layer (core/kelSettingsProtection.h), which the records use as well.
    static kelString protectSettingsPassword(const kelString& plain) { return ::protectSettingsPassword(plain); }
    static kelString revealSettingsPassword(const kelString& stored) { return ::revealSettingsPassword(stored); }
    static bool isProtectedSettingsPassword(const kelString& stored) { return ::isProtectedSettingsPassword(stored); }
    static int32_t saveSettingsFile(kelIniFile& file, const kelString& path) { return ::saveSettingsFile(file, path); }
    static void restrictSettingsFile(const kelString& path) { ::restrictSettingsFile(path); }
    static void restrictToOwner(const kelString& path, int32_t mode) { ::restrictToOwner(path, mode); }

    // ---- Windows.
    // The install function of this layer, the only place that fills the hooks it serves: from this
    // call on every new dialog and frame gets its native window, back buffer and loop from the
    // platform's window layer (PlatformHooks), and the lower layers reach the application object for
    // the log, the owner window, the "Invalid function" box and the application database (CoreHooks,
    // DatabaseHooks). main calls it first, before the first window is made.
    static void installWindowLayer();
    // Sends WM_CLOSE to every other top-level window of the program, innermost dialogs first, each
    // running its closing sequence before the next is asked, then posts WM_CLOSE to the main frame,
    // whose closing sequence ends the program. Nothing without a main window.
    void closeAllWindows();
    // The error box without an owner window.
    void showError(const kelString& message, const kelString& title);

    // ---- Printer roles: 10 reports, 11 receipts, 12 kitchen tickets. The record gets the role's
    // defaults, then the first stored record of the role; 1 when there is one, 0 otherwise.
    int32_t getReportPrinterSettings(PrinterSettings& out);
    int32_t getReceiptPrinterSettings(PrinterSettings& out);
    int32_t getKitchenPrinterSettings(PrinterSettings& out);

    // ---- Fixed values.
    static int32_t getPhoneMask(kelString& out);
    static int32_t getWalkInCustomerKey(kelString& out);
    static kelString getDefaultFontName() { return kelString(u"Arial"); }
    static int32_t getDefaultFontSize() { return 10; }
    static kelColor getKhakiColor() { return kelColor(231, 231, 169); }
    static int32_t getDateOrder(kelString& first, kelString& second, kelString& third);
    kelString getPrinterFilePath() const;

    // ---- One run of several in a process (the tests run many): what a run leaves in the object,
    // everything but the component-id counter (ids are never reused), taken out as one value, which
    // leaves the object as a new one, and put back, which drops what was left in between.
    struct RunState {
        RunState();
        ~RunState();
        RunState(RunState&&) noexcept;
        RunState& operator=(RunState&&) noexcept;
        kelString dataFolder, imagesFolder, settingsFilePath, logFilePath;
        std::unique_ptr<IDatabase> database;
        std::unique_ptr<IPaymentGatewayHelper> paymentGatewayHelper;
        kelFrame* mainWindow = nullptr;
        int32_t focusedComponentId = -1;
        kelString userKey, userName, userTitle;
        kelUserRights userRights;
        int32_t onScreenKeyboard = 1;
    };
    RunState takeRunState();
    void restoreRunState(RunState state);

    kelFrame* mainWindow = nullptr;
    int32_t nextId = 0;
    // The focused component is one value for the whole program; -1 means none.
    int32_t focusedComponentId = -1;
    // The logged-in user, filled by the login and read by the screens.
    kelString userKey;
    kelString userName;
    kelString userTitle;
    kelUserRights userRights;
    // When set, touching a text or masked field opens the on-screen keyboard.
    int32_t onScreenKeyboard = 1;

private:
    void exchangeRunState(RunState& state);

    std::unique_ptr<IDatabase> database;
    std::unique_ptr<IPaymentGatewayHelper> paymentGatewayHelper;
    kelMutex mutex;
    kelString dataFolder;
    kelString imagesFolder;
    kelString settingsFilePath;
    kelString logFilePath;
};

// The process-wide application object, made on first use.
kelApplication& getApplication();

// The names of the installed printers; the list is emptied first.
void listInstalledPrinters(std::vector<kelString>& out);
