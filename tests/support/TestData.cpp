/*
 * Resolves test data names against the build-time CE_TEST_DATA_DIR folder and reads such files
 * whole; an unreadable file becomes a non-fatal gtest failure.
 */
#include "TestData.h"

#include <QFile>

#include <gtest/gtest.h>

namespace fdutest {

QString testDataPath(const QString& name)
{
    return QStringLiteral(CE_TEST_DATA_DIR "/") + name;
}

QByteArray testData(const QString& name)
{
    QFile file(testDataPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read test data " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

} // namespace fdutest
