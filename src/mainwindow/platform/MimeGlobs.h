#pragma once
#include <QByteArray>

namespace platform {

// The glob list of a shared-mime-info database (mime/globs2: "weight:type:glob"
// lines), which is what update-mime-database writes and what readers fall back to
// when a folder has no mime.cache.
namespace MimeGlobs {
// `contents` with every line of `mimeType` dropped and, unless `glob` is empty,
// one line "50:`mimeType`:`glob`" added.
QByteArray withGlob(const QByteArray& contents, const QByteArray& mimeType, const QByteArray& glob);
}

} // namespace platform
