#pragma once
#include <QStringList>

#include <memory>

namespace platform {

// Roots of the removable drives a file can be written to, each ending with a
// path separator, in the order the system lists them.
class RemovableDrives {
public:
    virtual ~RemovableDrives() = default;
    virtual QStringList roots() const = 0;

    // The implementation for this platform.
    static std::unique_ptr<RemovableDrives> createDefault();
};

} // namespace platform
