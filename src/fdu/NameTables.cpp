// The service name table and the transponder network name table: a list of
// uint32 offsets, then the zero-terminated names packed one after another.
#include "fdu/NameTables.h"

#include "fdu/CFdu.h"

#include "fdu/FduFormat.h"
#include "fdu/RecordSection.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/TableLoader.h"

#include <vector>

namespace fdu {

using namespace format;

namespace {

uint32_t nameOffset(const SectionView& section, uint32_t index)
{
    return section.data.u32(Records + uint64_t(index) * NameOffsetSize);
}

uint32_t alignUp(uint32_t value)
{
    return (value + SectionAlignment - 1) / SectionAlignment * SectionAlignment;
}

} // namespace

bool readNameTable(LoadContext& load, const SectionView& section)
{
    const bool serviceNames = section.Id == Id::ServiceNames;
    if (!serviceNames && section.Id != Id::NetworkNames)
        return load.refuse(QStringLiteral("unknown id"));
    const uint32_t count = records::count(section);
    if (!records::holds(section, count, NameOffsetSize))
        return load.refuse(records::countRefusal(count));
    const ByteView data = section.data;

    // Where each name starts; every name must end inside the data.
    std::vector<bool> startsAName;
    if (serviceNames) {
        startsAName.assign(size_t(data.size()) + 1, false);
        for (uint32_t i = 0; i < count; ++i)
            if (const uint32_t offset = nameOffset(section, i); offset < data.size())
                startsAName[offset] = true;
    }
    std::vector<uint32_t> starts(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t start = nameOffset(section, i);
        if (start >= data.size())
            return load.refuse(QStringLiteral("skipped: name %1 lies outside the section").arg(i));
        // The receiver may put a zero byte in front of a service name. A lone zero
        // right before the next name (or the end) is an empty name, though, not
        // a prefix: skipping it would give the service its neighbour's name.
        if (serviceNames && data.u8(start) == 0 && start + 1 < data.size() && !startsAName[start + 1])
            ++start;
        if (data.findZero(start) < 0)
            return load.refuse(QStringLiteral("skipped: name %1 has no end").arg(i));
        starts[i] = start;
    }

    if (serviceNames) {
        // Decoded only when the services take them, straight into their rows.
        load.serviceNameTables.append(data.toByteArray());
        const ByteView kept(load.serviceNameTables.last());
        for (uint32_t i = 0; i < count; ++i)
            load.serviceNames.push_back(kept.from(starts[i]));
    } else {
        dm::TableLoader transponders(load.db.TrTable);
        const int nameIndexSlot = transponders.slot(load.db.transponder.nameIndex);
        const int netNameSlot = transponders.slot(load.db.transponder.netName);
        for (const dm::RowId row : transponders.rowsInOrder()) {
            const int index = transponders.intAt(row, nameIndexSlot);
            if (index < 0 || uint32_t(index) >= count)
                continue;
            char name[NameFieldWidth];
            const qsizetype length = CFdu::DecodeNameInto(data.from(starts[uint32_t(index)]), NameFieldWidth, name);
            transponders.updateText(row, netNameSlot, QByteArray::fromRawData(name, length));
        }
    }
    load.db.ServiceTable.setFilter(QString());
    load.db.ServiceTable.first();
    load.db.TrTable.first();
    return true;
}

SectionOut writeNameTable(const SaveContext& save, bool serviceNames)
{
    const QList<QByteArray>& names = serviceNames ? save.ServiceNames : save.TpNames;
    SectionOut out;
    out.Id = serviceNames ? Id::ServiceNames : Id::NetworkNames;
    const uint32_t n = uint32_t(names.size());
    out.data.put16(Count, uint16_t(n));
    uint32_t at = alignUp(Records + n * NameOffsetSize);
    out.data.ensure(at);
    for (uint32_t i = 0; i < n; ++i) {
        const QByteArray encoded = CFdu::EncodeName(names[qsizetype(i)]);
        out.data.put32(Records + i * NameOffsetSize, at);
        out.data.putBytes(at, encoded);
        out.data.put8(at + encoded.size(), 0);
        at += uint32_t(encoded.size()) + 1;
    }
    return out;
}

} // namespace fdu
