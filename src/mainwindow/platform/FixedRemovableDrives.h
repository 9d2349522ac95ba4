#pragma once
#include "mainwindow/platform/RemovableDrives.h"

namespace platform {

// A fixed list, for tests and for platforms without removable drives.
class FixedRemovableDrives : public RemovableDrives {
public:
    explicit FixedRemovableDrives(QStringList roots = {}) : roots_(std::move(roots)) {}
    QStringList roots() const override { return roots_; }
    void setRoots(QStringList roots) { roots_ = std::move(roots); }

private:
    QStringList roots_;
};

} // namespace platform
