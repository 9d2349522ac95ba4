// Any text through `fdutool build`: the JSON document into the tables, then the
// editor's save; a list that saves must load again.
#include "FuzzRoundTrip.h"

#include "cli/JsonBuild.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    QString error;
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!cli::JsonBuild::build(json, file, db, error)) {
        if (error.isEmpty())
            fuzz::fail("a refused document has no message");
        return 0;
    }
    fuzz::checkSavedListComesBack(file, db);
    return 0;
}
