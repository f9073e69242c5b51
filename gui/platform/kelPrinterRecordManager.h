// Reads and writes the printer settings file "kelPrinters.dat" in the data folder: a 32-bit record
// count, then one 1,720-byte record per printer role (layout in kelPrinterRecordManager.cpp), and
// lists the installed printers for the setup screen.
#pragma once

#include <vector>

#include "core/kelString.h"
#include "gui/platform/PrinterSettings.h"

class kelPrinterRecordManager {
public:
    static constexpr int32_t recordSize = 1720;

    // The file of the application object (getPrinterFilePath).
    kelPrinterRecordManager();
    explicit kelPrinterRecordManager(const kelString& filePath) : filePath(filePath) {}
    virtual ~kelPrinterRecordManager();

    // 1 when every record was written. An empty list leaves the file alone and gives 1. The file is
    // replaced whole (kelAtomicFile): a failed save leaves the old file as it was. Errors are shown
    // in an error box without owner.
    int savePrinters(const std::vector<PrinterSettings>& list);
    // 1 when the whole file was read; list holds every record that could be read either way.
    // A missing file gives 0 without a message.
    int loadPrinters(std::vector<PrinterSettings>& list);
    // The names of the installed printers (both enumerations, unsorted). Always 1.
    static int getInstalledPrinters(std::vector<kelString>& names);

    const kelString& getFilePath() const { return filePath; }

    // The printer file is the application object's (kelApplication::getPrinterFilePath) once start-up
    // has given it its data folder; until then the data root's "Corvanta/kelPrinters.dat".
    static kelString defaultFilePath();

private:
    kelString filePath;
};
