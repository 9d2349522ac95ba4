/*
 * Provides two MemTables, each with its own DataSource: kinds maps codes 0 to 2 to names, and
 * table holds four rows whose KindName is looked up in kinds through Kind. The constructor fills
 * kinds before adding rows so every lookup resolves, then leaves row 0 (Delta) current.
 */
#pragma once
// A small filtered table and a lookup list for the grid facility's tests.

#include "GuiApp.h"

#include "tableengine/Cp1251.h"
#include "tableengine/DataSource.h"
#include "tableengine/FieldBuilder.h"
#include "tableengine/MemTable.h"

#include <QDate>
#include <QTime>

#include <memory>

struct GridTestTables {
    // Declared before table, so kinds is built first and destroyed last, and the lookup's pointer
    // to it stays valid for table's whole life.
    dm::MemTable kinds{
        "Kinds",
        {dm::FieldBuilder("Code", dm::FieldKind::Integer), dm::FieldBuilder("Name", dm::FieldKind::Text, 10)},
        false};
    // Code and Kind are hidden, so the grid shows seven columns; STime's mask limits it to hours
    // and minutes.
    dm::MemTable table{"T",
                       {dm::FieldBuilder("Code", dm::FieldKind::AutoInc).hidden(),
                        dm::FieldBuilder("N", dm::FieldKind::Integer).width(4).centred(),
                        dm::FieldBuilder("Name", dm::FieldKind::Text, 8).width(12),
                        dm::FieldBuilder("Flag", dm::FieldKind::Boolean).label("Fl"),
                        dm::FieldBuilder("Kind", dm::FieldKind::Integer).hidden(),
                        dm::FieldBuilder("KindName", dm::FieldKind::Lookup, 10).lookup("Kind", &kinds),
                        dm::FieldBuilder("STime", dm::FieldKind::Time).mask("!90:00;1;_"),
                        dm::FieldBuilder("Stamp", dm::FieldKind::Time), dm::FieldBuilder("SDate", dm::FieldKind::Date)},
                       true};
    dm::DataSource source{"T_DataSource", &table};
    dm::DataSource kindSource{"Kinds_DataSource", &kinds};

    GridTestTables()
    {
        ensureApp();
        addKind(0, "Off");
        addKind(1, "TV");
        addKind(2, "Radio");
        // N, Name, Flag, Kind
        addRow(1, "Delta", false, 1);
        addRow(2, "alpha", true, 0);
        addRow(3, "Gamma", false, 1);
        addRow(4, "beta", true, 2);
        table.first();
    }

    void addKind(int code, const char* name)
    {
        kinds.append();
        kinds["Code"].setAsInteger(code);
        kinds["Name"].setAsString(name);
        kinds.post();
    }

    // The name goes in as Windows-1251 bytes, and the return of fromUnicode is ignored. Every row
    // gets the same 07:05:09 and 14.12.2008, so refused edits can be checked against those values.
    void addRow(int n, const QString& name, bool flag, int kind)
    {
        QByteArray bytes;
        dm::Cp1251::fromUnicode(name, bytes);
        table.append();
        table["N"].setAsInteger(n);
        table["Name"].setAsString(bytes);
        table["Flag"].setAsBoolean(flag);
        table["Kind"].setAsInteger(kind);
        table["STime"].setAsTime(QTime(7, 5, 9));
        table["Stamp"].setAsTime(QTime(7, 5, 9));
        table["SDate"].setAsDate(QDate(2008, 12, 14));
        table.post();
    }

    // Names of the visible rows in table order, as Unicode.
    QStringList visibleNames()
    {
        QStringList names;
        const int field = table.fieldIndex("Name");
        for (int pos = 0; pos < table.visibleCount(); ++pos)
            names << dm::Cp1251::toUnicode(table.valueAt(pos, field).toByteArray());
        return names;
    }
};
