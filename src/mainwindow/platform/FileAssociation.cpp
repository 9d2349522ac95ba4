#include "FileAssociation.h"

#ifdef Q_OS_WIN
#include "WindowsFileAssociation.h"
#else
#include "XdgFileAssociation.h"
#endif

namespace platform {

std::unique_ptr<FileAssociation> FileAssociation::createDefault()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsFileAssociation>();
#else
    return std::make_unique<XdgFileAssociation>();
#endif
}

} // namespace platform
