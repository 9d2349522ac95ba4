#pragma once
// A recording stand-in for the views, plus a small table with one field of each
// kind, for the table engine tests.

#include "tableengine/MemTable.h"

#include <QObject>
#include <string>
#include <vector>

namespace dmtest {

// Logs what a table's notifier sends while attached.
class RecordingObserver : public QObject {
public:
    std::vector<std::string> log;
    void attach(dm::MemTable& t)
    {
        const dm::TableNotifier* n = &t.notifier();
        using N = dm::TableNotifier;
        connect(n, &N::rowAboutToBeInserted, this, [this](int pos) { note("ins", pos); });
        connect(n, &N::rowInserted, this, [this] { log.push_back("/ins"); });
        connect(n, &N::rowAboutToBeRemoved, this, [this](int pos) { note("rem", pos); });
        connect(n, &N::rowRemoved, this, [this] { log.push_back("/rem"); });
        connect(n, &N::rowPosted, this, [this](int pos) { note("chg", pos); });
        connect(n, &N::aboutToReset, this, [this] { log.push_back("reset"); });
        connect(n, &N::reset, this, [this] { log.push_back("/reset"); });
        connect(n, &N::currentRowChanged, this, [this](int pos) { note("cur", pos); });
    }
    void detach(dm::MemTable& t) { disconnect(&t.notifier(), nullptr, this, nullptr); }

private:
    // Appends, not what + " " + number: GCC 12 at -O3 reports a false -Wrestrict
    // for a string literal joined to a temporary string.
    void note(const char* what, int pos) { log.push_back(std::string(what).append(" ").append(std::to_string(pos))); }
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
    return {def("Code", FieldKind::AutoInc),        def("N", FieldKind::Integer),   def("Name", FieldKind::Text, 8),
            def("TypCh", FieldKind::Integer),       def("Price", FieldKind::Float), def("Flag", FieldKind::Boolean),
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
