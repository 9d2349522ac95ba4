/*
 * Builds the channel database and works across its seven data tables in one fixed order. The
 * constructor creates the tables, the nine lookup lists and the data sources the views bind to,
 * gives every table the satellite table's change count, fills the lookup lists and then installs
 * the rules. The other methods empty the data tables, unbind and rebind their views, clear their
 * filters, or delete every row a filter text picks. Each delete runs between DetachControls and
 * AttachControls, so the grids are bound again afterwards even when the filter text is refused.
 */
#include "datamodule/TDM_7xx.h"

#include "datamodule/ChannelSchema.h"

namespace dm {

using namespace ChannelSchema;

TDM_7xx::TDM_7xx(QObject* parent)
    : QObject(parent), SatelliteTable("SatelliteTable", satelliteFields(), false),
      LnbTable("LnbTable", lnbFields(&DiSEqC_10Mode, &DiSEqC_11Mode), false),
      TrTable("TrTable", transponderFields(&PolarName), true), ServiceTable("ServiceTable", serviceFields(), true),
      GroupFavTable("GroupFavTable", groupFavFields(), false), FavTable("FavTable", favFields(&ServiceTable), true),
      AlarmTable("AlarmTable", alarmFields({&AlarmType, &ChMode, &AlarmMode, &ServiceTable}), false),
      PolarName("PolarName", lookupListFields(1), false), SoundMode("SoundMode", lookupListFields(10), false),
      ChMode("ChMode", lookupListFields(10), false), PositionerMode("PositionerMode", lookupListFields(10), false),
      DiSEqC_10Mode("DiSEqC_10Mode", lookupListFields(10), false),
      DiSEqC_11Mode("DiSEqC_11Mode", lookupListFields(10), false),
      // 15, not 10: "Legacy Twin 1" and its kin would be cut to one indistinguishable "Legacy Twi".
      TypLNBMode("TypLNBMode", lookupListFields(15), false), AlarmMode("AlarmMode", lookupListFields(15), false),
      AlarmType("AlarmType", lookupListFields(10), false),
      SatelliteTable_DataSource("SatelliteTable_DataSource", &SatelliteTable, this),
      LnbTable_DataSource("LnbTable_DataSource", &LnbTable, this),
      TrTable_DataSource("TrTable_DataSource", &TrTable, this),
      ServiceTable_DataSource("ServiceTable_DataSource", &ServiceTable, this),
      GroupFavTable_DataSource("GroupFavTable_DataSource", &GroupFavTable, this),
      FavTable_DataSource("FavTable_DataSource", &FavTable, this),
      AlarmTableSource("AlarmTableSource", &AlarmTable, this), ChMode_DataSource("ChMode_DataSource", &ChMode, this),
      SoundMode_DataSource("SoundMode_DataSource", &SoundMode, this),
      TypLNBMode_DataSource("TypLNBMode_DataSource", &TypLNBMode, this),
      PositionerMode_DataSource("PositionerMode_DataSource", &PositionerMode, this),
      AlarmModeSource("AlarmModeSource", &AlarmMode, this), AlarmTypeSource("AlarmTypeSource", &AlarmType, this)
{
    setObjectName(QStringLiteral("DM_7xx"));
    // One change count for the database: its views show values looked up across its tables.
    for (MemTable* t :
         {&LnbTable, &TrTable, &ServiceTable, &GroupFavTable, &FavTable, &AlarmTable, &PolarName, &SoundMode, &ChMode,
          &PositionerMode, &DiSEqC_10Mode, &DiSEqC_11Mode, &TypLNBMode, &AlarmMode, &AlarmType})
        t->shareChangeCount(SatelliteTable);
    fillLookupLists();
    installRules();
    installTimerRules();
}

TDM_7xx::~TDM_7xx() = default;

void TDM_7xx::fillLookupLists()
{
    struct List {
        MemTable* table;
        std::vector<const char*> names; // Code is the place in the list
    };
    const List lists[] = {
        {&PolarName, {"V", "H"}},
        {&SoundMode, {"Stereo", "Mono", "Left", "Right"}},
        {&ChMode, {"Radio", "TV"}},
        {&PositionerMode, {"Off", "DiSEqC 1.2", "USALS"}},
        {&DiSEqC_10Mode, {"Off", "1/4", "2/4", "3/4", "4/4"}},
        {&DiSEqC_11Mode, {"Off", "1/4", "2/4", "3/4", "4/4"}},
        {&TypLNBMode,
         {"Single", "Universal", "OCS-DP", "Legacy Twin 1", "Legacy Twin 2", "Legacy Quad 1", "Legacy Quad 2"}},
        // The window shows these in its language (translatedValues); the file keeps the codes.
        {&AlarmMode,
         {"Off", QT_TRANSLATE_NOOP("Caption", "Один раз"), QT_TRANSLATE_NOOP("Caption", "Ежедневно"),
          QT_TRANSLATE_NOOP("Caption", "Еженедельно")}},
        {&AlarmType, {"Play", "Recording"}},
    };
    // Each name becomes one row whose Code is its place in the list: in SoundMode, "Stereo" gets
    // Code 0 and "Mono" Code 1, and so on up to "Right" with Code 3.
    for (const List& list : lists) {
        Field codeField = list.table->field("Code");
        Field nameField = list.table->field("Name");
        for (int code = 0; code < int(list.names.size()); ++code) {
            list.table->append();
            codeField.setAsInteger(code);
            nameField.setValue(QString::fromUtf8(list.names[code]));
            list.table->post();
        }
        // Leaves each list on its Code 0 row once all its names are posted.
        list.table->first();
    }
}

// The same order indexes ListSnapshot::Tables, NavigationView's per-table arrays and the bindings
// below, so the seven entries must stay in step.
std::array<MemTable*, TDM_7xx::DataTableCount> TDM_7xx::dataTables()
{
    return {&SatelliteTable, &LnbTable, &TrTable, &ServiceTable, &GroupFavTable, &FavTable, &AlarmTable};
}

std::array<const MemTable*, TDM_7xx::DataTableCount> TDM_7xx::dataTables() const
{
    return {&SatelliteTable, &LnbTable, &TrTable, &ServiceTable, &GroupFavTable, &FavTable, &AlarmTable};
}

// Finds the table by comparing each Code field's table pointer with `table`, and returns that
// Field.
Field TDM_7xx::codeOf(const MemTable& table) const
{
    for (const Field& code :
         {satellite.code, lnb.code, transponder.code, service.code, groupFav.code, fav.code, alarm.code})
        if (code.table() == &table)
            return code;
    throw TableError("Not a table of the channel database: " + table.name().toStdString());
}

// Only the seven data tables are reopened empty; the lookup lists, the display caches and FavCount
// keep what they hold.
void TDM_7xx::EmptyTables()
{
    for (MemTable* t : dataTables()) {
        t->close();
        t->open();
    }
}

namespace {
struct Binding {
    MemTable* table;
    // With no source listed, DetachControls and AttachControls only disable and enable the table's
    // controls.
    DataSource* source; // nullptr: the source stays bound while detached
};
} // namespace

static std::array<Binding, TDM_7xx::DataTableCount> bindings(TDM_7xx& dm)
{
    return {{{&dm.SatelliteTable, &dm.SatelliteTable_DataSource},
             {&dm.LnbTable, &dm.LnbTable_DataSource},
             {&dm.TrTable, &dm.TrTable_DataSource},
             {&dm.ServiceTable, &dm.ServiceTable_DataSource},
             {&dm.GroupFavTable, &dm.GroupFavTable_DataSource},
             {&dm.FavTable, &dm.FavTable_DataSource},
             {&dm.AlarmTable, nullptr}}};
}

void TDM_7xx::DetachControls()
{
    // Controls go off before each source is unbound, and AttachControls turns them back on before
    // it binds the source again.
    for (const Binding& b : bindings(*this)) {
        b.table->disableControls();
        if (b.source)
            b.source->setDataSet(nullptr);
    }
}

void TDM_7xx::AttachControls()
{
    for (const Binding& b : bindings(*this)) {
        b.table->enableControls();
        if (b.source)
            b.source->setDataSet(b.table);
    }
}

// AlarmTable is not in this list, so its filter stays as it was.
void TDM_7xx::ClearFilters()
{
    for (MemTable* t : {&SatelliteTable, &LnbTable, &TrTable, &ServiceTable, &GroupFavTable, &FavTable})
        t->setFilter(QString());
}

// Leaves `table` filtered by `filterText` afterwards; the caller or navigation puts a view filter
// back.
static void deleteWhere(TDM_7xx& dm, MemTable& table, const QString& filterText)
{
    dm.DetachControls();
    try {
        table.setFilter(filterText);
        // A filter text that matches no row leaves the table at eof here, and nothing is deleted.
        table.first();
        // Each delete makes the next matching row current, so the loop ends once every row the
        // filter shows is gone.
        while (!table.eof())
            table.deleteRecord();
    } catch (...) {
        dm.AttachControls(); // the grids must not stay detached after a refused filter
        throw;
    }
    dm.AttachControls();
}

void TDM_7xx::DeleteServicesWhere(const QString& filterText)
{
    deleteWhere(*this, ServiceTable, filterText);
}
void TDM_7xx::DeleteTranspondersWhere(const QString& filterText)
{
    deleteWhere(*this, TrTable, filterText);
}

} // namespace dm
