#pragma once
// Recording stand-ins for the views and the window controls, plus a small table
// with one field of each kind, for the table facility tests.

#include "MemTable.h"
#include "ViewHooks.h"

#include <QStringList>
#include <string>
#include <vector>

namespace dmtest {

class RecordingObserver : public dm::TableObserver {
public:
    std::vector<std::string> log;
    void beginInsertRow(int pos) override { log.push_back("ins " + std::to_string(pos)); }
    void endInsertRow() override { log.push_back("/ins"); }
    void beginRemoveRow(int pos) override { log.push_back("rem " + std::to_string(pos)); }
    void endRemoveRow() override { log.push_back("/rem"); }
    void rowChanged(int pos) override { log.push_back("chg " + std::to_string(pos)); }
    void beginReset() override { log.push_back("reset"); }
    void endReset() override { log.push_back("/reset"); }
    void currentChanged(int pos) override { log.push_back("cur " + std::to_string(pos)); }
};

class RecordingHooks : public dm::ViewHooks {
public:
    QStringList calls;
    bool panelVisible = false;
    void setStatusPanelText(int panel, const QString& text) override
    {
        calls << QStringLiteral("panel %1 = %2").arg(panel).arg(text);
    }
    void setSpinEditText(int which, const QString& text) override
    {
        calls << QStringLiteral("spin %1 = %2").arg(which).arg(text);
    }
    bool weekdayPanelVisible() const override { return panelVisible; }
    void setWeekdayBoxChecked(int box, bool checked) override
    {
        calls << QStringLiteral("box %1 = %2").arg(box).arg(checked ? 1 : 0);
    }
};

// Code (auto-increment), N, Name (text 8), TypCh, Price (float), Flag (boolean),
// Label (calculated: Name + "#" + N, when an on-calc handler is installed).
inline std::vector<dm::FieldDef> sampleFields()
{
    using dm::FieldKind;
    auto def = [](const char* name, FieldKind kind, int size = 0) {
        dm::FieldDef f;
        f.name = name;
        f.kind = kind;
        f.size = size;
        return f;
    };
    return {def("Code", FieldKind::AutoInc), def("N", FieldKind::Integer),     def("Name", FieldKind::Text, 8),
            def("TypCh", FieldKind::Integer), def("Price", FieldKind::Float),  def("Flag", FieldKind::Boolean),
            def("Label", FieldKind::Calculated, 16)};
}

// Appends and posts a row with the given N, Name and TypCh (TypCh < 0: left unset).
inline void addRow(dm::MemTable& t, int n, const char* name, int typCh)
{
    t.append();
    t["N"].setAsInteger(n);
    t["Name"].setAsString(name);
    if (typCh >= 0)
        t["TypCh"].setAsInteger(typCh);
    t.post();
}

// The values of `field` of the visible rows, in order, joined by blanks.
inline std::string column(dm::MemTable& t, const char* field)
{
    std::string out;
    const int fi = t.fieldIndex(field);
    for (int pos = 0; pos < t.visibleCount(); ++pos) {
        if (!out.empty())
            out += ' ';
        out += t.valueAt(pos, fi).toString().toStdString();
    }
    return out;
}

} // namespace dmtest
