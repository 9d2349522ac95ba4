// Rules of the six channel tables: numbers and defaults for new rows, the two
// display caches, cascade deletes of favourites, and the spin edits that follow
// the current row.
#include "datamodule/TDM_7xx.h"

#include <functional>
#include <memory>

namespace dm {

namespace {

QString decimal(int n)
{
    return QString::number(n);
}

// The caches are fixed tables; a reference outside them reads as nothing
// rather than past their end.
template <class Cache>
bool inCache(const Cache& cache, int index)
{
    return index >= 0 && index < int(cache.size());
}

// Sets `show` as the table's scroll rule for a control that follows the current
// row. While the controls are off (bulk work, a filter) it waits; when they come
// back on, the table's view resets and the row current then is shown once.
void showCurrentRowWith(QObject* context, MemTable& table, std::function<void(MemTable&)> show)
{
    auto missed = std::make_shared<bool>(false);
    table.afterScroll = [show, missed](MemTable& t) {
        if (t.controlsDisabled())
            *missed = true;
        else
            show(t);
    };
    QObject::connect(&table.notifier(), &TableNotifier::reset, context, [&table, show, missed] {
        if (!*missed || table.controlsDisabled())
            return;
        *missed = false;
        if (!table.isEmpty())
            show(table);
    });
}

} // namespace

void TDM_7xx::installRules()
{
    SatelliteTable.afterInsert = [this](MemTable&) {
        const int n = satellite.code.asInteger() + 1;
        satellite.n.setAsInteger(n);
        satellite.name.setAsString("New_Satellite");
        satellite.usals.setAsFloat(0.0);
        satellite.position.setAsInteger(0);
        satellite.lnbIndex.setAsInteger(NoLnb);
        emit statusPanelTextSet(StatusPanel::Satellites, decimal(n));
    };
    SatelliteTable.beforePost = [this](MemTable&) {
        const int code = satellite.code.asInteger();
        if (inCache(SatNameCache, code))
            SatNameCache[code] = satellite.name.asString();
    };
    // Loaded rows skip the new-row rule; the status bar still shows what it would
    // have given the last of them.
    SatelliteTable.afterLoad = [this](MemTable&) {
        emit statusPanelTextSet(StatusPanel::Satellites, decimal(satellite.n.asInteger()));
    };
    showCurrentRowWith(this, SatelliteTable,
                       [this](MemTable& t) { emit spinEditTextSet(SpinEdit::Satellite, decimal(t.recNo())); });

    LnbTable.afterInsert = [this](MemTable&) { lnb.n.setAsInteger(lnb.code.asInteger() + 1); };

    TrTable.afterInsert = [this](MemTable&) {
        const int n = transponder.code.asInteger() + 1;
        transponder.n.setAsInteger(n);
        transponder.satIdx.setAsInteger(satellite.code.asInteger());
        transponder.freq.setAsInteger(0);
        transponder.sr.setAsInteger(0);
        transponder.polar.setAsInteger(0);
        transponder.used.setAsBoolean(false);
        emit statusPanelTextSet(StatusPanel::Transponders, decimal(n));
    };
    TrTable.beforePost = [this](MemTable&) {
        const int code = transponder.code.asInteger();
        if (inCache(TpFreqCache, code))
            TpFreqCache[code] = transponder.freq.asInteger();
    };
    TrTable.onCalcFields = [this](MemTable&) {
        const int sat = transponder.satIdx.asInteger();
        transponder.satName.setAsString(inCache(SatNameCache, sat) ? SatNameCache[sat] : QByteArray());
    };
    TrTable.afterLoad = [this](MemTable&) {
        emit statusPanelTextSet(StatusPanel::Transponders, decimal(transponder.n.asInteger()));
    };
    showCurrentRowWith(this, TrTable,
                       [this](MemTable& t) { emit spinEditTextSet(SpinEdit::Transponder, decimal(t.recNo())); });

    ServiceTable.afterInsert = [this](MemTable& t) {
        const int logicalNumber = t.recordCount();
        service.logicalChNum.setAsInteger(logicalNumber);
        service.n.setAsInteger(service.code.asInteger() + 1);
        service.name.setAsString("New Channel");
        for (Field* pid : {&service.svcId, &service.pmtPid, &service.pcrPid, &service.videoPid, &service.audioPid})
            pid->setAsInteger(0);
        service.tpIdx.setAsInteger(transponder.code.asInteger());
        service.favIdx.setAsInteger(0);
        service.soundMode.setAsInteger(0);
        service.soundLevel.setAsInteger(0);
        service.satIdx.setAsInteger(satellite.code.asInteger());
        emit statusPanelTextSet(StatusPanel::Channels, decimal(logicalNumber));
    };
    ServiceTable.onCalcFields = [this](MemTable&) {
        const int sat = service.satIdx.asInteger();
        const int tp = service.tpIdx.asInteger();
        service.satName.setAsString(inCache(SatNameCache, sat) ? SatNameCache[sat] : QByteArray());
        service.tpName.setAsInteger(inCache(TpFreqCache, tp) ? TpFreqCache[tp] : 0);
    };
    ServiceTable.beforeDelete = [this](MemTable&) {
        // The favourites view puts its own filter back when it is next shown.
        FavTable.setFilter(QStringLiteral("Service_Code = ") + decimal(service.code.asInteger()));
        FavTable.first();
        while (!FavTable.eof())
            FavTable.deleteRecord();
    };
    ServiceTable.afterLoad = [this](MemTable& t) {
        emit statusPanelTextSet(StatusPanel::Channels, decimal(t.recordCount() - 1));
    };
    showCurrentRowWith(this, ServiceTable, [this](MemTable&) {
        const QString n = decimal(service.n.asInteger());
        emit spinEditTextSet(SpinEdit::TvChannel, n);
        emit spinEditTextSet(SpinEdit::RadioChannel, n);
    });

    GroupFavTable.afterInsert = [this](MemTable&) { groupFav.n.setAsInteger(groupFav.code.asInteger() + 1); };

    FavTable.afterInsert = [this](MemTable&) {
        fav.groupFavCode.setAsInteger(groupFav.code.asInteger());
        fav.serviceCode.setAsInteger(service.code.asInteger());
        fav.typCh.setValue(service.typCh.value());
        fav.satName.setAsString(service.satName.asString());
    };
    FavTable.beforeDelete = [this](MemTable&) {
        if (!ServiceTable.locateCode(fav.serviceCode.asInteger()))
            return;
        // The bit of the group that is current in the group list, which is the
        // entry's own group when it is deleted from the favourites view.
        const int shift = groupFav.n.asInteger() - 1;
        const quint32 bit = shift >= 0 && shift < 32 ? quint32(1) << shift : 0;
        const quint32 mask = quint32(service.favIdx.asInteger()) & ~bit & 0xFFFFu;
        ServiceTable.edit();
        service.favIdx.setAsInteger(int(mask));
        ServiceTable.post();
    };
}

} // namespace dm
