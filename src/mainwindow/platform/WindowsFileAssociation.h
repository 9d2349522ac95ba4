#pragma once
#include "mainwindow/platform/FileAssociation.h"

namespace platform {

// Windows: "fdu.File" under the current user's Software\Classes, which needs no
// administrator rights and takes precedence over the machine-wide entries.
class WindowsFileAssociation : public FileAssociation {
public:
    bool registerFileType(const QString& executablePath) override;
};

} // namespace platform
