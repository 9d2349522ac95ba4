// Rules of the six channel tables: numbers and defaults for new rows, the two
// display caches, cascade deletes of favourites, and the spin edits that follow
// the current row.
#include "TDM_7xx.h"

namespace dm {

namespace {

QString decimal(int n) { return QString::number(n); }

// The caches are fixed tables; a reference outside them reads as nothing
// rather than past their end.
template <class Cache>
bool inCache(const Cache& cache, int index)
{
    return index >= 0 && index < int(cache.size());
}

} // namespace

void TDM_7xx::installRules()
{
    SatelliteTable.afterInsert = [this](MemTable& t) {
        const int n = t["Code"].asInteger() + 1;
        t["N"].setAsInteger(n);
        t["Name"].setAsString("New_Satellite");
        t["USALS"].setAsFloat(0.0);
        t["Position"].setAsInteger(0);
        t["Lnb_Index"].setAsInteger(255);
        emit statusPanelTextSet(StatusPanel::Satellites, decimal(n));
    };
    SatelliteTable.beforePost = [this](MemTable& t) {
        const int code = t["Code"].asInteger();
        if (inCache(SatNameCache, code))
            SatNameCache[code] = t["Name"].asString();
    };
    // Loaded rows skip the new-row rule; the status bar still shows what it would
    // have given the last of them.
    SatelliteTable.afterLoad = [this](MemTable& t) { emit statusPanelTextSet(StatusPanel::Satellites, decimal(t["N"].asInteger())); };
    SatelliteTable.afterScroll = [this](MemTable& t) { emit spinEditTextSet(SpinEdit::Satellite, decimal(t.recNo())); };

    LnbTable.afterInsert = [](MemTable& t) { t["N"].setAsInteger(t["Code"].asInteger() + 1); };

    TrTable.afterInsert = [this](MemTable& t) {
        const int n = t["Code"].asInteger() + 1;
        t["N"].setAsInteger(n);
        t["SatIdx"].setAsInteger(SatelliteTable["Code"].asInteger());
        t["Freq"].setAsInteger(0);
        t["Sr"].setAsInteger(0);
        t["Polar"].setAsInteger(0);
        t["Used"].setAsBoolean(false);
        emit statusPanelTextSet(StatusPanel::Transponders, decimal(n));
    };
    TrTable.beforePost = [this](MemTable& t) {
        const int code = t["Code"].asInteger();
        if (inCache(TpFreqCache, code))
            TpFreqCache[code] = t["Freq"].asInteger();
    };
    // Drawing a grid runs these for every row shown: the fields are looked up once, here.
    TrTable.onCalcFields = [this, satIdx = TrTable["SatIdx"], satName = TrTable["SatName"]](MemTable&) mutable {
        const int sat = satIdx.asInteger();
        satName.setAsString(inCache(SatNameCache, sat) ? SatNameCache[sat] : QByteArray());
    };
    TrTable.afterLoad = [this](MemTable& t) { emit statusPanelTextSet(StatusPanel::Transponders, decimal(t["N"].asInteger())); };
    TrTable.afterScroll = [this](MemTable& t) { emit spinEditTextSet(SpinEdit::Transponder, decimal(t.recNo())); };

    ServiceTable.afterInsert = [this](MemTable& t) {
        const int logicalNumber = t.recordCount();
        t["LogicalChNum"].setAsInteger(logicalNumber);
        t["N"].setAsInteger(t["Code"].asInteger() + 1);
        t["Name"].setAsString("New Channel");
        for (const char* pid : {"SvcId", "PmtPid", "PcrPid", "VideoPid", "AudioPid"})
            t[pid].setAsInteger(0);
        t["TpIdx"].setAsInteger(TrTable["Code"].asInteger());
        t["FavIdx"].setAsInteger(0);
        t["SoundMode"].setAsInteger(0);
        t["SoundLevel"].setAsInteger(0);
        t["SatIdx"].setAsInteger(SatelliteTable["Code"].asInteger());
        emit statusPanelTextSet(StatusPanel::Channels, decimal(logicalNumber));
    };
    ServiceTable.onCalcFields = [this, satIdx = ServiceTable["SatIdx"], tpIdx = ServiceTable["TpIdx"],
                                 satName = ServiceTable["SatName"], tpName = ServiceTable["TpName"]](MemTable&) mutable {
        const int sat = satIdx.asInteger();
        const int tp = tpIdx.asInteger();
        satName.setAsString(inCache(SatNameCache, sat) ? SatNameCache[sat] : QByteArray());
        tpName.setAsInteger(inCache(TpFreqCache, tp) ? TpFreqCache[tp] : 0);
    };
    ServiceTable.beforeDelete = [this](MemTable& t) {
        // The favourites view puts its own filter back when it is next shown.
        FavTable.setFilter(QStringLiteral("Service_Code = ") + decimal(t["Code"].asInteger()));
        FavTable.first();
        while (!FavTable.eof())
            FavTable.deleteRecord();
    };
    ServiceTable.afterLoad = [this](MemTable& t) { emit statusPanelTextSet(StatusPanel::Channels, decimal(t.recordCount() - 1)); };
    ServiceTable.afterScroll = [this](MemTable& t) {
        const QString n = decimal(t["N"].asInteger());
        emit spinEditTextSet(SpinEdit::TvChannel, n);
        emit spinEditTextSet(SpinEdit::RadioChannel, n);
    };

    GroupFavTable.afterInsert = [](MemTable& t) { t["N"].setAsInteger(t["Code"].asInteger() + 1); };

    FavTable.afterInsert = [this](MemTable& t) {
        t["GroupFav_Code"].setAsInteger(GroupFavTable["Code"].asInteger());
        t["Service_Code"].setAsInteger(ServiceTable["Code"].asInteger());
        t["TypCh"].setValue(ServiceTable["TypCh"].value());
        t["SatName"].setAsString(ServiceTable["SatName"].asString());
    };
    FavTable.beforeDelete = [this](MemTable& t) {
        if (!ServiceTable.locate("Code", t["Service_Code"].asInteger()))
            return;
        // The bit of the group that is current in the group list, which is the
        // entry's own group when it is deleted from the favourites view.
        const int shift = GroupFavTable["N"].asInteger() - 1;
        const quint32 bit = shift >= 0 && shift < 32 ? quint32(1) << shift : 0;
        const quint32 mask = quint32(ServiceTable["FavIdx"].asInteger()) & ~bit & 0xFFFFu;
        ServiceTable.edit();
        ServiceTable["FavIdx"].setAsInteger(int(mask));
        ServiceTable.post();
    };
}

} // namespace dm
