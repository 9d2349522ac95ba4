// Any bytes through the editor's load path alone, without a save: container,
// directory, unpacking, every section reader, name decoding and naming of the
// services. Made for throughput on short inputs (the sanitizers and the
// refusal check are its oracle); load_fuzz adds the save and the second load.
// One database and file object serve every input, as in the window, where
// each open must leave nothing of the list before.
#include "FuzzRoundTrip.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static dm::TDM_7xx db;
    static fdu::CFdu file(db);
    // No copy: a read past the input's end is one past the fuzzer's own buffer.
    const QByteArray image = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<int> before = fuzz::tableRows(db);
    const fdu::FileResult result = fdu::openFileImage(file, db, image);
    if (!result.ok())
        fuzz::checkRefusal(result, db, before);
    return 0;
}
