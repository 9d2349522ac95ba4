#pragma once
#include <QString>

// The text of the "?" box: name, version, what the program does, its licence and
// the versions of Qt and zlib it runs with.
namespace AboutText {
QString title();
QString text();
}
