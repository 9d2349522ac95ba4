// Any bytes through the editor's whole load path: container, every section
// reader, name decoding and naming of the services. A file that loads is saved
// and the saved image loaded again.
#include "FuzzRoundTrip.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<int> before = fuzz::tableRows(db);
    const fdu::FileResult result = fdu::openFileImage(file, db, image);
    if (!result.ok())
        fuzz::checkRefusal(result, db, before);
    else
        fuzz::checkSavedListComesBack(file, db);
    return 0;
}
