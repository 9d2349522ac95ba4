#include "CFdu.h"

#include "FduFormat.h"
#include "RecordSection.h"

namespace fdu {

CFdu::CFdu(dm::TDM_7xx& dm)
    : dm_(&dm)
{
}

CFdu::~CFdu() = default;

CFdu& CFdu::operator=(const CFdu& other)
{
    if (this == &other)
        return *this;
    dm::TDM_7xx* keep = dm_;
    FileSize = other.FileSize;
    BlockCount = other.BlockCount;
    BlockRecords = other.BlockRecords;
    StoredBlock = other.StoredBlock;
    Version = other.Version;
    GroupNames = other.GroupNames;
    ServiceNames = other.ServiceNames;
    TpNames = other.TpNames;
    NameTable = other.NameTable;
    TvCount = other.TvCount;
    RadioCount = other.RadioCount;
    FilePath = other.FilePath;
    FavCount = other.FavCount;
    LoadReport = other.LoadReport;
    dm_ = keep;
    return *this;
}

void CFdu::Reset()
{
    ServiceNames.clear();
    TpNames.clear();
    NameTable.clear();
    TvCount = 0;
    RadioCount = 0;
    FavCount.fill(0);
}

QString CFdu::ResultText(int code)
{
    switch (code) {
    case ResultOk: return QStringLiteral("OK");
    case ResultCanceled: return QStringLiteral("Canceled");
    case ResultNoMemory: return QStringLiteral("Insufficient memory");
    case ResultNoFile: return QStringLiteral("No file found");
    case ResultFileCrashed: return QStringLiteral("File crashed");
    case ResultCreateFailed: return QStringLiteral("Creating file failed");
    case ResultInvalidFormat: return QStringLiteral("Invalid FDU format");
    case ResultBadChecksum: return QStringLiteral("Bad checksum");
    case ResultVersionNotSupported: return QStringLiteral("FDU Version not supported");
    default: return QStringLiteral("Unknown error");
    }
}

bool CFdu::refuse(const QString& why)
{
    refusal_ = why;
    return false;
}

bool CFdu::checkedCount(const SectionView& section, uint32_t size, uint32_t& count)
{
    count = records::count(section);
    return records::holds(section, count, size) || refuse(records::countRefusal(count));
}

} // namespace fdu
