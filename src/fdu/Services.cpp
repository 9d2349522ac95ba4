// TV and radio services: 40-byte records. Names live apart in the service name
// table and are given to the rows once the whole file has been read.
#include "fdu/Services.h"

#include "fdu/CFdu.h"
#include "fdu/FavGroups.h"

#include "fdu/FduFormat.h"
#include "fdu/RecordLayout.h"
#include "fdu/RecordSection.h"

#include "datamodule/DomainValues.h"
#include "datamodule/TDM_7xx.h"
#include "tableengine/TableLoader.h"

namespace fdu {

using namespace format;

namespace {

// Byte offsets of the fields this file reads or writes directly, outside the layout; they must
// match the layout's entries below.
constexpr int NameIndexAt = 12;
constexpr int TpIdxAt = 14;
constexpr int FavIdxAt = 16;
constexpr int CaSystemIdAt = 20;

RecordLayout serviceLayout(const dm::ServiceFields& f)
{
    // Entries are (field, offset, width), some with a fourth value; fields sharing bytes 10, 26
    // and 27 differ only by that value. readServices and writeServices both use this layout, so a
    // change here changes load and save together.
    return RecordLayout(*f.code.table(), {
                                             {f.svcId, 0, 2},
                                             {f.logicalChNum, 2, 2},
                                             {f.pmtPid, 4, 2},
                                             {f.pcrPid, 6, 2},
                                             {f.videoPid, 8, 2},
                                             {f.isAc3, 10, 2, 0},
                                             {f.audioAuto, 10, 2, 1},
                                             {f.audioRes, 10, 2, 2},
                                             {f.audioPid, 10, 2, 3},
                                             {f.nameIndex, NameIndexAt, 2},
                                             {f.tpIdx, TpIdxAt, 2},
                                             {f.favIdx, FavIdxAt, 4},
                                             {f.caSystemId, CaSystemIdAt, 4},
                                             {f.curCaSystem, 24, 2},
                                             {f.tunerNum, 26, 1, 0},
                                             {f.isSkip, 26, 1, 2},
                                             {f.isCas, 26, 1, 3},
                                             {f.isLock, 26, 1, 4},
                                             {f.isRenamed, 26, 1, 5},
                                             {f.isEitAvail, 26, 1, 6},
                                             {f.soundMode, 27, 1, 0},
                                             {f.soundLevel, 27, 1, 3},
                                             {f.markBit, 27, 1, 5},
                                             {f.delCheck, 27, 1, 6},
                                             {f.resBit, 28, 2},
                                         });
}

struct CaSystem {
    uint32_t id;
    const char* name;
};
// Single bits of the receiver's own mask, plus one marker value.
constexpr CaSystem CaSystems[] = {
    {0x00000001, "SECA"},  {0x00000002, "VICS"},   {0x00000004, "IRDT"},    {0x00000008, "NDS"},
    {0x00000010, "CONAX"}, {0x00000020, "CRYPTO"}, {0x00000040, "PWRVU"},   {0x00000080, "ALPHA"},
    {0x00000100, "BETAD"}, {0x00000200, "BETA"},   {0x00000400, "NAGR"},    {0x00000800, "NAGR2"},
    {0x00001000, "SKY"},   {0x00002000, "DCRYPT"}, {0x00004000, "XCRYPT"},  {0x00008000, "BEV"},
    {0x00010000, "BISS"},  {0x00100000, "FCARD"},  {0xCA000000, "UNKNOWN"},
};

bool isBlank(const QByteArray& s)
{
    // Every byte at or below space counts as blank, control bytes included, and an empty name is
    // blank too; the unsigned cast keeps bytes from 0x80 up from counting as blank.
    for (char c : s)
        if (uint8_t(c) > ' ')
            return false;
    return true;
}

} // namespace

// Only an exact match on the whole id counts: any other value, including a combination of listed
// ids, gives an empty name.
QByteArray CFdu::CaSystemName(uint32_t caSystemId)
{
    for (const CaSystem& ca : CaSystems)
        if (ca.id == caSystemId)
            return ca.name;
    return {};
}

bool readServices(LoadContext& load, const SectionView& section)
{
    uint32_t count = 0;
    // On failure the function returns before any row is added.
    if (!load.checkedCount(section, ServiceRecordSize, count))
        return false;
    // Any section id other than TvServices is read as radio.
    const bool tv = section.Id == Id::TvServices;
    dm::TableLoader services(load.db.ServiceTable);
    dm::TableLoader favourites(load.db.FavTable);
    const dm::ServiceFields& f = load.db.service;
    const RecordLayout layout = serviceLayout(f);
    const int nSlot = services.slot(f.n);
    const int caSystemSlot = services.slot(f.caSystem);
    const int typChSlot = services.slot(f.typCh);
    const int satIdxSlot = services.slot(f.satIdx);
    const FavSlots favEntry(load.db.fav, favourites);
    services.reserve(count);
    uint32_t lastCaSystemId = 0;
    // Looks up id 0 once before the loop, so a run of records with that id needs no lookup.
    QByteArray lastCaSystemName = CFdu::CaSystemName(lastCaSystemId);
    for (uint32_t i = 0; i < count; ++i) {
        const ByteView record = records::record(section, i, ServiceRecordSize);
        services.begin();
        const int code = services.code();
        // N numbers the services of each type 1, 2, ... in load order, and the counters in load
        // carry on across sections of that type; readTimers finds a timer's service by this
        // number.
        services.setInt(nSlot, int(tv ? ++load.TvCount : ++load.RadioCount));
        layout.read(record, services);
        // Neighbouring services mostly share their access system: look up each change only.
        if (const uint32_t caSystemId = record.u32(CaSystemIdAt); caSystemId != lastCaSystemId) {
            lastCaSystemId = caSystemId;
            lastCaSystemName = CFdu::CaSystemName(caSystemId);
        }
        services.setText(caSystemSlot, lastCaSystemName);
        services.setInt(typChSlot, tv ? dm::TvChannel : dm::RadioChannel);
        // A slot this file did not fill has no satellite.
        const uint16_t tpIdx = record.u16(TpIdxAt);
        // A slot past the end of tpSlotSatellite gets NoSatellite, and the favourite entries below
        // get the same satIdx.
        const int satIdx = tpIdx < load.tpSlotSatellite.size() ? load.tpSlotSatellite[tpIdx] : LoadContext::NoSatellite;
        services.setInt(satIdxSlot, satIdx);
        services.commit();

        // Records the slot for markUsedTransponders; out-of-range slots are ignored.
        if (tpIdx < load.tpUsed.size())
            load.tpUsed[tpIdx] = true;
        // The favourite mask is read from the raw record, and each entry gets this row's code,
        // type and satellite.
        addFavEntries(load, record.u32(FavIdxAt), favourites, favEntry,
                      {code, tv ? dm::TvChannel : dm::RadioChannel, satIdx});
    }
    return true;
}

// Once every section is read, in one pass in table order rather than a jump per channel.
void markUsedTransponders(LoadContext& load)
{
    dm::TableLoader transponders(load.db.TrTable);
    const int codeSlot = transponders.slot(load.db.transponder.code);
    const int usedSlot = transponders.slot(load.db.transponder.used);
    for (const dm::RowId row : transponders.rowsInOrder()) {
        const int code = transponders.intAt(row, codeSlot);
        // Negative or out-of-range codes are skipped, and only rows whose used flag is still 0 are
        // written.
        if (code >= 0 && size_t(code) < load.tpUsed.size() && load.tpUsed[size_t(code)]
            && transponders.intAt(row, usedSlot) == 0)
            transponders.updateInt(row, usedSlot, 1);
    }
}

void assignServiceNames(LoadContext& load)
{
    dm::TableLoader services(load.db.ServiceTable);
    const dm::ServiceFields& f = load.db.service;
    const int nameIndexSlot = services.slot(f.nameIndex);
    const int nameSlot = services.slot(f.name);
    const int codePageSlot = services.slot(f.codePage);
    const int svcIdSlot = services.slot(f.svcId);
    const std::vector<ByteView>& names = load.serviceNames;
    // One buffer is reused for every row; stored views it through fromRawData, so its contents
    // change when the next row is decoded.
    char decoded[NameFieldWidth];
    for (const dm::RowId row : services.rowsInOrder()) {
        const int index = services.intAt(row, nameIndexSlot);
        qsizetype length = 0;
        // An index outside the name table leaves length 0, so the row falls into the blank case.
        if (index >= 0 && size_t(index) < names.size())
            length = CFdu::DecodeNameInto(names[size_t(index)], NameFieldWidth, decoded);
        const QByteArray stored = QByteArray::fromRawData(decoded, length);
        // A blank name is replaced by SVC_ and the service id: id 1234 gives "SVC_1234".
        if (isBlank(stored)) {
            services.updateText(row, nameSlot, "SVC_" + QByteArray::number(services.intAt(row, svcIdSlot)));
        } else if (uint8_t(stored.at(0)) <= MaxCodePageSelector) {
            services.updateInt(row, codePageSlot, uint8_t(stored.at(0)));
            services.updateText(row, nameSlot, QByteArray::fromRawData(decoded + 1, length - 1));
        } else {
            services.updateText(row, nameSlot, stored);
        }
    }
}

SectionOut writeServices(SaveContext& save, bool tv)
{
    dm::MemTable& table = save.db.ServiceTable;
    const dm::ServiceFields& f = save.db.service;
    const dm::StoredCells cells(table);
    const int typChSlot = cells.slot(f.typCh);
    const int typCh = tv ? dm::TvChannel : dm::RadioChannel;
    std::vector<dm::RowId> rows = table.allRows();
    // A channel without a type belongs to neither section.
    std::erase_if(
        rows, [&](dm::RowId row) { return !cells.isSetAt(row, typChSlot) || cells.intAt(row, typChSlot) != typCh; });
    const RecordLayout layout = serviceLayout(f);
    SectionOut out = records::start(tv ? Id::TvServices : Id::RadioServices, uint32_t(rows.size()), ServiceRecordSize);
    // Appends to the list that both the TV and the radio section fill; reserve only makes room for
    // this section's rows.
    save.renumbering.services.reserve(save.renumbering.services.size() + rows.size());
    for (uint32_t k = 0; k < rows.size(); ++k) {
        // The scope makes the f accessors below read rows[k].
        dm::MemTable::RowScope scope(table, rows[k]);
        const int page = f.codePage.asInteger();
        // A code page above 0 is written back as a one-byte prefix on the name, the form
        // assignServiceNames splits apart on load.
        const QByteArray prefix = page > 0 ? QByteArray(1, char(page)) : QByteArray();
        save.ServiceNames.append(prefix + f.name.asString());
        const int nameIndex = int(save.ServiceNames.size() - 1);
        // The service's number in this section is k + 1, and its name index is its place in
        // ServiceNames.
        save.renumbering.services.push_back({rows[k], int(k + 1), nameIndex});

        const qsizetype at = records::recordOffset(k, ServiceRecordSize);
        layout.write(out.data, at);
        // Written after layout.write, so the new name index and translated transponder replace
        // whatever the layout put at these offsets.
        out.data.put16(at + NameIndexAt, uint16_t(nameIndex));
        // A transponder that is no longer in the table has no place in this file.
        const int32_t transponder = SaveContext::newIndexOf(save.tpNewIndex, f.tpIdx.asInteger());
        out.data.put16(at + TpIdxAt, transponder == SaveContext::NotWritten ? NoIndex : uint16_t(transponder));
    }
    return out;
}

} // namespace fdu
