#pragma once
// The channel database: seven data tables, nine lookup lists and the rules that
// keep them consistent while one .fdu file is edited.

#include "datamodule/DomainValues.h"
#include "datamodule/TableFields.h"
#include "datamodule/WindowControls.h"
#include "tableengine/DataSource.h"
#include "tableengine/MemTable.h"

#include <QDateTime>
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace dm {

constexpr int SatNameCacheSize = SatelliteKeyCount;
constexpr int TpFreqCacheSize = TransponderKeyCount;

// Running numbers of the favourites of each group, indexed by GroupFavTable.Code.
using FavCounters = std::array<uint32_t, FavouriteGroupCount>;

class TDM_7xx : public QObject {
    Q_OBJECT
public:
    explicit TDM_7xx(QObject* parent = nullptr);
    ~TDM_7xx() override;

    // The computer clock as the timer rules read it (tests put a fixed time here).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Whether the weekday boxes' panel is shown: the timer rules set the boxes only then.
    std::function<bool()> weekdayPanelVisible = [] { return false; };

    // data tables
    MemTable SatelliteTable;
    MemTable LnbTable;
    MemTable TrTable;
    MemTable ServiceTable;
    MemTable GroupFavTable;
    MemTable FavTable;
    MemTable AlarmTable;

    // their fields
    SatelliteFields satellite{SatelliteTable};
    LnbFields lnb{LnbTable};
    TransponderFields transponder{TrTable};
    ServiceFields service{ServiceTable};
    GroupFavFields groupFav{GroupFavTable};
    FavFields fav{FavTable};
    AlarmFields alarm{AlarmTable};

    // lookup lists (filled once at creation)
    MemTable PolarName;
    MemTable SoundMode;
    MemTable ChMode;
    MemTable PositionerMode;
    MemTable DiSEqC_10Mode;
    MemTable DiSEqC_11Mode;
    MemTable TypLNBMode;
    MemTable AlarmMode;
    MemTable AlarmType;

    // data sources the views bind to
    DataSource SatelliteTable_DataSource;
    DataSource LnbTable_DataSource;
    DataSource TrTable_DataSource;
    DataSource ServiceTable_DataSource;
    DataSource GroupFavTable_DataSource;
    DataSource FavTable_DataSource;
    DataSource AlarmTableSource;
    DataSource ChMode_DataSource;
    DataSource SoundMode_DataSource;
    DataSource TypLNBMode_DataSource;
    DataSource PositionerMode_DataSource;
    DataSource AlarmModeSource;
    DataSource AlarmTypeSource;

    // display caches; live for the whole run, never cleared
    std::array<QByteArray, SatNameCacheSize> SatNameCache;
    std::array<int, TpFreqCacheSize> TpFreqCache{};
    // Favourites numbered so far in each group: set by a load, raised and lowered
    // by the favourites commands, back to zero when the list is written.
    FavCounters FavCount{};

    void EmptyTables();
    void DetachControls();
    void AttachControls();
    void ClearFilters();
    void DeleteServicesWhere(const QString& filterText);
    void DeleteTranspondersWhere(const QString& filterText);
    // Every row `test` accepts, in table order, deleted with the table's rules; `test`
    // reads the fields of the row it is asked about. The table's filter is dropped
    // only when it hides one of those rows (TDM_7xxRowDeletes.cpp).
    using RowTest = std::function<bool()>;
    void DeleteServicesWhere(const RowTest& test);
    void DeleteTranspondersWhere(const RowTest& test);

    // The seven data tables in the order EmptyTables uses.
    static constexpr size_t DataTableCount = 7;
    std::array<MemTable*, DataTableCount> dataTables();
    std::array<const MemTable*, DataTableCount> dataTables() const;
    // The Code of one of the seven data tables; TableError for any other table.
    Field codeOf(const MemTable& table) const;

signals:
    // What the rules write into the window. A spin edit's text is set without
    // running its change handler; setting a weekday box runs its click handler.
    void statusPanelTextSet(dm::StatusPanel panel, const QString& text);
    void spinEditTextSet(dm::SpinEdit spinEdit, const QString& text);
    void weekdayBoxSet(Qt::DayOfWeek day, bool checked);

private:
    void fillLookupLists();
    void installRules();
    void installTimerRules();
};

} // namespace dm
