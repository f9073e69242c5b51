// Corvanta program entry. Until the application shell exists it only reports its data folder: the data
// root followed by the application name.
#include <cstdio>

#include "core/App_Software.h"
#include "core/kelFile.h"

int main() {
    kelString dataFolder;
    kelFile::getProgramFilesDrive(dataFolder);
    dataFolder.append(GetSoftware()->GetApplicationName());
    std::printf("Corvanta data folder: %s\n", dataFolder.toUtf8().c_str());
    return 0;
}
