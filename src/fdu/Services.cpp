// TV and radio services: 40-byte records. Names live apart in the service name
// table and are given to the rows once the whole file has been read.
#include "CFdu.h"

#include "FduFormat.h"
#include "IndexMaps.h"
#include "RecordLayout.h"
#include "RecordSection.h"

#include "TDM_7xx.h"
#include "TableLoader.h"

namespace fdu {

using namespace format;

namespace {

constexpr int TpIdxAt = 14;
constexpr int FavIdxAt = 16;
constexpr int CaSystemIdAt = 20;
constexpr int TypChTv = 1;
constexpr int TypChRadio = 0;
constexpr int NoSatellite = -1;

RecordLayout serviceLayout(dm::MemTable& table)
{
    return RecordLayout(table, {
        {"SvcId", 0, 2},
        {"LogicalChNum", 2, 2},
        {"PmtPid", 4, 2},
        {"PcrPid", 6, 2},
        {"VideoPid", 8, 2},
        {"IsAc3", 10, 2, 0, 1},
        {"AudioAuto", 10, 2, 1, 1},
        {"AudioRes", 10, 2, 2, 1},
        {"AudioPid", 10, 2, 3, 13},
        {"NameIndex", 12, 2},
        {"TpIdx", TpIdxAt, 2},
        {"FavIdx", FavIdxAt, 4},
        {"CaSystemId", CaSystemIdAt, 4},
        {"CurCaSystem", 24, 2},
        {"TunerNum", 26, 1, 0, 2},
        {"IsSkip", 26, 1, 2, 1},
        {"IsCas", 26, 1, 3, 1},
        {"IsLock", 26, 1, 4, 1},
        {"IsRenamed", 26, 1, 5, 1},
        {"IsEitAvail", 26, 1, 6, 2},
        {"SoundMode", 27, 1, 0, 3},
        {"SoundLevel", 27, 1, 3, 2},
        {"MarkBit", 27, 1, 5, 1},
        {"DelCheck", 27, 1, 6, 1},
        {"ResBit", 28, 2},
    });
}

struct CaSystem {
    uint32_t id;
    const char* name;
};
// Single bits of the receiver's own mask, plus one marker value.
constexpr CaSystem CaSystems[] = {
    {0x00000001, "SECA"},  {0x00000002, "VICS"},   {0x00000004, "IRDT"},   {0x00000008, "NDS"},
    {0x00000010, "CONAX"}, {0x00000020, "CRYPTO"}, {0x00000040, "PWRVU"},  {0x00000080, "ALPHA"},
    {0x00000100, "BETAD"}, {0x00000200, "BETA"},   {0x00000400, "NAGR"},   {0x00000800, "NAGR2"},
    {0x00001000, "SKY"},   {0x00002000, "DCRYPT"}, {0x00004000, "XCRYPT"}, {0x00008000, "BEV"},
    {0x00010000, "BISS"},  {0x00100000, "FCARD"},  {0xCA000000, "UNKNOWN"},
};

bool isBlank(const QByteArray& s)
{
    for (char c : s)
        if (uint8_t(c) > ' ')
            return false;
    return true;
}

} // namespace

QByteArray CFdu::CaSystemName(uint32_t caSystemId)
{
    for (const CaSystem& ca : CaSystems)
        if (ca.id == caSystemId)
            return ca.name;
    return {};
}

bool CFdu::ReadServices(const SectionView& section)
{
    uint32_t count = 0;
    if (!checkedCount(section, ServiceRecordSize, count))
        return false;
    const bool tv = section.Id == Id::TvServices;
    dm::TableLoader services(dm_->ServiceTable);
    dm::TableLoader favourites(dm_->FavTable);
    const RecordLayout layout = serviceLayout(dm_->ServiceTable);
    const int nSlot = services.slot("N");
    const int caSystemSlot = services.slot("CaSystem");
    const int typChSlot = services.slot("TypCh");
    const int satIdxSlot = services.slot("SatIdx");
    const FavSlots favEntry = favSlots(favourites);
    services.reserve(count);
    uint32_t lastCaSystemId = 0;
    QByteArray lastCaSystemName = CaSystemName(lastCaSystemId);
    if (tpSlotLoaded_.size() != size_t(TpIndexMapSize))
        tpSlotLoaded_.assign(TpIndexMapSize, false);
    if (tpUsed_.size() != size_t(TpIndexMapSize))
        tpUsed_.assign(TpIndexMapSize, false);
    for (uint32_t i = 0; i < count; ++i) {
        const ByteView record = records::record(section, i, ServiceRecordSize);
        services.begin();
        const int code = services.code();
        services.setInt(nSlot, int(tv ? ++TvCount : ++RadioCount));
        layout.read(record, services);
        // Neighbouring services mostly share their access system: look up each change only.
        if (const uint32_t caSystemId = record.u32(CaSystemIdAt); caSystemId != lastCaSystemId) {
            lastCaSystemId = caSystemId;
            lastCaSystemName = CaSystemName(caSystemId);
        }
        services.setText(caSystemSlot, lastCaSystemName);
        services.setInt(typChSlot, tv ? TypChTv : TypChRadio);
        // A slot this file did not fill has no satellite: the map would hold one
        // left over from an earlier file.
        const uint16_t tpIdx = record.u16(TpIdxAt);
        const bool slotRead = tpIdx < TpIndexMapSize && tpSlotLoaded_[tpIdx];
        const int satIdx = slotRead ? int(TpIndexMap[tpIdx].SatIdx) : NoSatellite;
        services.setInt(satIdxSlot, satIdx);
        services.commit();

        if (tpIdx < TpIndexMapSize)
            tpUsed_[tpIdx] = true;
        AddFavEntries(record.u32(FavIdxAt), favourites, favEntry, {code, tv ? TypChTv : TypChRadio, satIdx});
    }
    return true;
}

// Once every section is read, in one pass in table order rather than a jump per channel.
void CFdu::MarkUsedTransponders()
{
    dm::TableLoader transponders(dm_->TrTable);
    const int codeSlot = transponders.slot("Code");
    const int usedSlot = transponders.slot("Used");
    for (const dm::RowId row : transponders.rowsInOrder()) {
        const int code = transponders.intAt(row, codeSlot);
        if (code >= 0 && size_t(code) < tpUsed_.size() && tpUsed_[size_t(code)] && transponders.intAt(row, usedSlot) == 0)
            transponders.updateInt(row, usedSlot, 1);
    }
}

void CFdu::AssignServiceNames()
{
    dm::TableLoader services(dm_->ServiceTable);
    const int nameIndexSlot = services.slot("NameIndex");
    const int nameSlot = services.slot("Name");
    const int codePageSlot = services.slot("CodePage");
    const int svcIdSlot = services.slot("SvcId");
    for (const dm::RowId row : services.rowsInOrder()) {
        const int index = services.intAt(row, nameIndexSlot);
        const QByteArray* stored = index >= 0 && index < NameTable.size() ? &NameTable[index] : nullptr;
        if (!stored || isBlank(*stored)) {
            services.updateText(row, nameSlot, "SVC_" + QByteArray::number(services.intAt(row, svcIdSlot)));
        } else if (uint8_t(stored->at(0)) <= MaxCodePageSelector) {
            services.updateInt(row, codePageSlot, uint8_t(stored->at(0)));
            services.updateText(row, nameSlot, stored->mid(1));
        } else {
            services.updateText(row, nameSlot, *stored);
        }
    }
}

SectionOut CFdu::WriteServices(bool tv)
{
    dm::MemTable& table = dm_->ServiceTable;
    table.setFilter(tv ? QStringLiteral("TypCh=1") : QStringLiteral("TypCh=0"));
    const RecordLayout layout = serviceLayout(table);
    const std::vector<dm::RowId> rows = records::rowsInOrder(table);
    SectionOut out = records::start(tv ? Id::TvServices : Id::RadioServices, uint32_t(rows.size()), ServiceRecordSize);
    if (tpWritten_.size() != size_t(TpIndexMapSize))
        tpWritten_.assign(TpIndexMapSize, false);
    for (uint32_t k = 0; k < rows.size(); ++k) {
        table.gotoBookmark(rows[k]);
        const int codePage = table["CodePage"].asInteger();
        const QByteArray prefix = codePage > 0 ? QByteArray(1, char(codePage)) : QByteArray();
        table.edit();
        ServiceNames.append(prefix + table["Name"].asString());
        table["NameIndex"].setAsInteger(int(ServiceNames.size() - 1));
        table["N"].setAsInteger(int(k + 1));
        table.post();

        const qsizetype at = records::recordOffset(k, ServiceRecordSize);
        layout.write(out.data, at);
        // A transponder that is no longer in the table has no position in this file.
        const int tpIdx = table["TpIdx"].asInteger();
        const bool written = tpIdx >= 0 && tpIdx < TpIndexMapSize && tpWritten_[size_t(tpIdx)];
        out.data.put16(at + TpIdxAt, written ? uint16_t(TpIndexMap[size_t(tpIdx)].NewIndex) : NoIndex);
    }
    table.setFilter(QString());
    return out;
}

} // namespace fdu
