// Whatever the user does with "Фильтр", the satellite and transponder grids, the
// favourites and the column titles, the TV tab shows TV channels and the radio
// tab radio channels. Random sequences of those commands on the demo list.
#include "MonkeyFixture.h"

namespace monkey {
namespace {

class KindHolds : public MonkeyTest {
public:
    void SetUp() override
    {
        open(harness.demoCopy());
        settle();
    }
    void toggleFilter() { ui(w()).TBXToolbar3()->FilterItem->trigger(); }
    void expectKindHolds(const QString& after)
    {
        EXPECT_EQ(wrongKindShown(), QString()) << "after " << after.toStdString();
        EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
    }
};

// Seen by a user: "Фильтр" on, a satellite, "Фильтр" off, the "Name" title of the TV grid.
TEST_F(KindHolds, FilterOnSatelliteFilterOffThenASortKeepsTheRadioOutOfTheTvTab)
{
    showTab(Tv);
    toggleFilter();
    ASSERT_TRUE(ui(w()).TBXToolbar3()->FilterItem->isChecked());
    clickRow(ui(w()).SatDBGrid());
    toggleFilter();
    clickTitle(tvGrid(), tvGrid()->columnOfField("Name"));
    expectKindHolds(QStringLiteral("the sort"));
    EXPECT_EQ(tvGrid()->model()->rowCount(), db().ServiceTable.recordCount());
}

TEST_F(KindHolds, RandomSequencesOfNavigationAndSorts)
{
    struct Step {
        const char* name;
        std::function<void(KindHolds&)> run;
    };
    const std::vector<Step> steps = {
        {"Фильтр", [](KindHolds& t) { t.toggleFilter(); }},
        {"pick satellite", [](KindHolds& t) { t.clickRow(ui(t.w()).SatDBGrid()); }},
        {"pick transponder", [](KindHolds& t) { t.clickRow(ui(t.w()).TpDBGrid()); }},
        {"show tab", [](KindHolds& t) { t.showTab(t.below(4)); }},
        {"pick group",
         [](KindHolds& t) {
             t.showTab(Favourites);
             t.clickRow(t.groupGrid());
         }},
        {"favourites sub-tab",
         [](KindHolds& t) { ui(t.w()).TabSheet6()->glPageControl2->setCurrentIndex(t.below(2)); }},
        {"sort",
         [](KindHolds& t) {
             t.clickShownTitle(t.oneOf({ui(t.w()).SatDBGrid(), ui(t.w()).TpDBGrid(), t.tvGrid(), t.radioGrid()}));
         }},
        {"undo", [](KindHolds& t) { ui(t.w()).UndoItem()->trigger(); }},
    };
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        rng.seed(seed);
        QStringList done;
        for (int i = 0; i < 150 && !HasFailure(); ++i) {
            const Step& step = steps[size_t(below(int(steps.size())))];
            done << QString::fromUtf8(step.name);
            step.run(*this);
            settle();
            expectKindHolds(done.mid(qMax<qsizetype>(0, done.size() - 8)).join(QStringLiteral(", ")));
        }
    }
}

} // namespace
} // namespace monkey
