#pragma once
// The input files under tests/data (CE_TEST_DATA_DIR), such as the channel
// lists as JSON that the tests build into channel files.

#include <QByteArray>
#include <QString>

namespace fdutest {

QString testDataPath(const QString& name);
// The bytes of tests/data/NAME; empty, with a test failure, when it cannot be read.
QByteArray testData(const QString& name);

} // namespace fdutest
