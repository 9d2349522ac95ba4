// Random edits, filters, moves and sorts checked against a plain list after every
// step, with enough deletions to compact the table and enough re-filters on one
// field to use its equality index.
#include "TableRecorders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

using namespace dm;
using namespace dmtest;

namespace {

// code mirrors the table's Code counter, which starts at 0 and rises by one per added row; an
// empty typCh stands for the unset type that addRow receives as -1.
struct ModelRow {
    int code;
    int n;
    std::optional<int> typCh;
};

// order holds every row in the order the table presents them, filter decides visibility, and
// storedCodes keeps the unsorted order so that clearing a sort can restore it.
class Model {
public:
    std::vector<ModelRow> order;  // current order, hidden rows included
    std::vector<int> storedCodes; // stored order while sorted
    bool sorted = false;
    std::function<bool(const ModelRow&)> filter = [](const ModelRow&) { return true; };

    // Precondition: a row with this code is present.
    ModelRow& byCode(int code)
    {
        return *std::find_if(order.begin(), order.end(), [&](auto& r) { return r.code == code; });
    }
    // storedCodes only matters while sorted, but erasing from it is harmless in either state.
    void remove(int code)
    {
        std::erase_if(order, [&](auto& r) { return r.code == code; });
        std::erase(storedCodes, code);
    }
    std::vector<int> visibleCodes() const
    {
        std::vector<int> out;
        for (const ModelRow& r : order)
            if (filter(r))
                out.push_back(r.code);
        return out;
    }
    // 1-based position among all rows, hidden ones included, as recNo counts; 0 when the code is
    // absent.
    int recNoOf(int code) const
    {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i].code == code)
                return int(i) + 1;
        return 0;
    }
};

// Pairs filter text for the table with an equivalent predicate for the model.
struct FilterChoice {
    const char* text;
    std::function<bool(const ModelRow&)> test;
};

// ASSERT returns from this helper only, so the caller checks HasFatalFailure to stop the loop.
// Compared are the visible and total counts, the Code at each visible position, the round trip
// through visibleRowAt and visiblePosOf, and the stored position of the current row.
void expectSame(MemTable& t, const Model& m, int step)
{
    const std::vector<int> codes = m.visibleCodes();
    ASSERT_EQ(t.recordCount(), int(codes.size())) << "step " << step;
    ASSERT_EQ(t.totalCount(), int(m.order.size())) << "step " << step;
    const int codeField = t.fieldIndex("Code");
    for (int pos = 0; pos < int(codes.size()); ++pos) {
        ASSERT_EQ(t.valueAt(pos, codeField).toInt(), codes[pos]) << "step " << step << " pos " << pos;
        ASSERT_EQ(t.visiblePosOf(t.visibleRowAt(pos)), pos) << "step " << step;
    }
    if (t.currentRow() != NoRow) {
        ASSERT_GE(t.currentVisiblePos(), 0) << "step " << step;
        ASSERT_EQ(t.recNo(), m.recNoOf(t["Code"].asInteger())) << "step " << step;
    }
}

TEST(MemTableModel, RandomOperationsMatchAPlainList)
{
    MemTable t("T", sampleFields(), true);
    Model m;
    // A fixed seed makes every run identical, so a failing step number can be replayed.
    std::mt19937 rng(20240315);
    // below must be positive.
    auto pick = [&](int below) { return int(rng() % unsigned(below)); };
    // The two equality filters on N let refilters on one field recur; TypCh=1 and the combined
    // filter hide rows with an unset type.
    const std::vector<FilterChoice> filters = {
        {"", [](const ModelRow&) { return true; }},
        {"TypCh=1", [](const ModelRow& r) { return r.typCh && *r.typCh == 1; }},
        {"N = 3", [](const ModelRow& r) { return r.n == 3; }},
        {"N = 4", [](const ModelRow& r) { return r.n == 4; }},
        {"N = 3 and TypCh = 0", [](const ModelRow& r) { return r.n == 3 && r.typCh && *r.typCh == 0; }},
        {"N > 20", [](const ModelRow& r) { return r.n > 20; }},
    };
    int nextCode = 0;
    for (int step = 0; step < 4000; ++step) {
        // Steps 1000 to 1999 and 3000 to 3999 shrink: adds fall from 45 to 15 percent, deletes
        // rise from 15 to 55 percent, edits fall to 5 percent, and moves and sorts become filter
        // changes.
        const bool shrinking = (step / 1000) % 2 == 1;
        const int op = pick(100);
        if (op < (shrinking ? 15 : 45)) {
            const int n = pick(30);
            // typ is -1, 0 or 1; -1 becomes an unset type in both table and model.
            const int typ = pick(3) - 1;
            addRow(t, n, "r", typ);
            ModelRow row{nextCode++, n, typ < 0 ? std::nullopt : std::optional<int>(typ)};
            m.order.push_back(row);
            // While sorted, a new row joins the end of the stored order, so clearing the sort puts
            // it last.
            if (m.sorted)
                m.storedCodes.push_back(row.code);
        } else if (op < (shrinking ? 70 : 60)) {
            if (t.isEmpty())
                continue;
            // Picks a visible row; its Code is read for the model before deleteRecord removes it.
            t.gotoVisiblePos(pick(t.recordCount()));
            m.remove(t["Code"].asInteger());
            t.deleteRecord();
        } else if (op < 75) {
            if (t.isEmpty())
                continue;
            t.gotoVisiblePos(pick(t.recordCount()));
            ModelRow& row = m.byCode(t["Code"].asInteger());
            t.edit();
            row.n = pick(30);
            // Edits always set TypCh to 0 or 1, so an edited row loses any unset type.
            row.typCh = pick(2);
            t["N"].setAsInteger(row.n);
            t["TypCh"].setAsInteger(*row.typCh);
            t.post();
        } else if (op < 85 || shrinking) { // no moves or sorts while shrinking, so deleted rows pile up
            const FilterChoice& f = filters[size_t(pick(int(filters.size())))];
            t.setFilter(f.text);
            m.filter = f.test;
        } else if (op < 95) {
            // from and to range over 0 to total, where total is one past the last 1-based
            // position, so zero, out-of-range, equal and while-sorted cases also occur and must be
            // refused.
            const int total = int(m.order.size()) + 1;
            const int from = pick(total + 1), to = pick(total + 1);
            const bool valid = !m.sorted && from != to && from >= 1 && to >= 1 && from < total && to < total;
            ASSERT_EQ(t.moveRecord(from, to), valid) << "step " << step;
            if (valid) {
                // The moved row goes directly before the row that held position to, found again by
                // code because the erase shifted indexes; moving 1 to 3 in A B C gives B A C.
                const ModelRow moved = m.order[size_t(from - 1)];
                const int before = m.order[size_t(to - 1)].code;
                m.order.erase(m.order.begin() + (from - 1));
                const auto at = std::find_if(m.order.begin(), m.order.end(), [&](auto& r) { return r.code == before; });
                m.order.insert(at, moved);
            }
        } else {
            // kind 0 clears the sort, 1 sorts by N ascending, 2 descending; sortOn gets true only
            // for kind 2.
            const int kind = pick(3);
            // Entering a sort records the present order as stored; a sort already in force keeps
            // the earlier record.
            if (!m.sorted) {
                m.storedCodes.clear();
                for (const ModelRow& r : m.order)
                    m.storedCodes.push_back(r.code);
            }
            std::map<int, ModelRow> rows;
            for (const ModelRow& r : m.order)
                rows[r.code] = r;
            // Rebuilding in stored order first makes stable_sort break ties by stored position, as
            // the table does, not by the previous sorted order.
            m.order.clear();
            for (int code : m.storedCodes)
                m.order.push_back(rows[code]);
            m.sorted = kind != 0;
            if (m.sorted)
                std::stable_sort(m.order.begin(), m.order.end(), [&](const ModelRow& a, const ModelRow& b) {
                    return kind == 1 ? a.n < b.n : a.n > b.n;
                });
            t.sortOn(kind == 0 ? "" : "N", kind == 2);
        }
        expectSame(t, m, step);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
