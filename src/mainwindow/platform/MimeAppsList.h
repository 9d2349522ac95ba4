#pragma once
#include <QByteArray>
#include <QList>

namespace platform {

// The user's choice of application per MIME type, as desktops keep it in
// $XDG_CONFIG_HOME/mimeapps.list (what `xdg-mime default` and file managers write).
namespace MimeAppsList {
// `contents` with `desktopId` as the default application of `mimeType` under
// [Default Applications]; every other line stays as it was.
QByteArray withDefault(const QByteArray& contents, const QByteArray& mimeType, const QByteArray& desktopId);
// The desktop ids `contents` names as defaults for `mimeType`, in their order
// (a default may list several, separated by ";").
QList<QByteArray> defaultsOf(const QByteArray& contents, const QByteArray& mimeType);
}

} // namespace platform
