#pragma once
#include <QString>

#include <memory>

namespace platform {

// Registers the ".fdu" file type for the current user so that opening such a
// file starts the editor with it. Run at every start; a failure is silent.
class FileAssociation {
public:
    virtual ~FileAssociation() = default;
    // Returns false when anything could not be written; the start goes on.
    virtual bool registerFileType(const QString& executablePath) = 0;

    // The implementation for this platform.
    static std::unique_ptr<FileAssociation> createDefault();
};

} // namespace platform
