// Inputs the fuzz targets found, kept as cases of the normal paths: a channel
// file through open, save and open again, a JSON document through `fdutool
// build`.
#include "EditorPassage.h"

#include "cli/JsonBuild.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace robustness;

namespace {

struct BuildCase {
    const char* name;
    const char* json;
    const char* refusal; // the start of the save's message
};

// As `fdutool build JSON OUT` does it; the message of a refused document or save.
QString buildAndSave(const QByteArray& json, const QString& out)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    QString error;
    if (!cli::JsonBuild::build(json, file, db, error))
        return error;
    const fdu::FileResult saved = fdu::saveFileAs(file, db, out);
    return saved.ok() ? QString() : saved.text;
}

} // namespace

TEST(FuzzRegression, DocumentsWhoseListCannotBeSavedWholeAreRefused)
{
    const BuildCase cases[] = {
        // A channel without a type went into neither service section and was lost.
        {"channel without a type", R"({"fileSize": 65536, "services": [{"Name": "A", "TypCh": 1}, {"Name": "B"}]})",
         "Channel \"B\" is neither TV nor radio (type none)"},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.fdu"));
        EXPECT_EQ(buildAndSave(c.json, out), QString::fromUtf8(c.refusal));
        EXPECT_FALSE(QFile::exists(out));
    }
}
