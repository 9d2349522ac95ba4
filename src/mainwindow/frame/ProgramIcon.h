#pragma once
#include <QIcon>

// The program's own icon (drawn in data/icons, embedded at every size the build
// draws), for the window, the tray and the about box.
namespace ProgramIcon {
QIcon icon();
}
