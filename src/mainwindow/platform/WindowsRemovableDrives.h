#pragma once
#include "mainwindow/platform/RemovableDrives.h"

namespace platform {

// Windows: drive roots the system reports as removable, except A:, which is a
// floppy drive on the machines that have one.
class WindowsRemovableDrives : public RemovableDrives {
public:
    QStringList roots() const override;
};

} // namespace platform
