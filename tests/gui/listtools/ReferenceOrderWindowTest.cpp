// "Порядок каналов из другого файла": the open list's channels follow a second
// file, matched by SvcId on a transponder with the same OrgNetId and TsId, then by
// name; the rest keep their order after them; favourites come along on request.
#include "EditingFixture.h"

#include "mainwindow/listtools/ListToolsMenu.h"

using namespace editing;

namespace {

// Two transponders told apart by OrgNetId/TsId; TV A..E and radio R.
QByteArray ownListJson()
{
    return fdutest::testData(QStringLiteral("reference_order_own.json"));
}

// The same transponders under other keys and frequencies; D renamed, C with
// another SvcId (matched by name, case aside), Z nowhere in the own list.
QByteArray referenceJson()
{
    return fdutest::testData(QStringLiteral("reference_order_reference.json"));
}

const QStringList OwnOrder = {"A", "B", "C", "D", "E", "R"};
const QStringList ReferenceOrder = {"D", "A", "C", "R", "B", "E"};
// The file keeps TV and radio in sections of their own.
const QStringList ReferenceOrderInFile = {"D", "A", "C", "B", "E", "R"};

class ReferenceOrderWindow : public EditingTest {
protected:
    void SetUp() override
    {
        open(harness.buildFdu(QStringLiteral("own.fdu"), ownListJson()));
        reference = harness.buildFdu(QStringLiteral("reference.fdu"), referenceJson());
        ASSERT_EQ(tableOrder(db().ServiceTable), OwnOrder);
    }
    void run(const QString& path, bool copyFavourites)
    {
        ListToolsMenu* tools = ui(w()).ListToolsSubmenu();
        tools->CopyFavouritesItem->setChecked(copyFavourites);
        harness.dialogs->openAnswers.push_back(path);
        tools->ReferenceOrderItem->trigger();
    }
    QString lastMessage() const { return harness.dialogs->messages.value(harness.dialogs->messages.size() - 1); }

    QString reference;
};

} // namespace

TEST_F(ReferenceOrderWindow, MatchedChannelsFollowTheReferenceAndTheRestKeepTheirOrder)
{
    run(reference, false);
    EXPECT_EQ(tableOrder(db().ServiceTable), ReferenceOrder);
    EXPECT_TRUE(w().isModified());
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Совпало каналов: 4 (по SvcId и транспондеру: 3, по имени: 1)")))
        << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Без пары в этом списке: 2, в образце: 1")))
        << lastMessage().toStdString();
    // Names stay the list's own, favourites too without the option.
    EXPECT_EQ(serviceMask("D"), 0);
    EXPECT_EQ(serviceMask("B"), 1);
    // The TV grid shows the new order under the tab filter.
    EXPECT_EQ(shownTexts(tvGrid()), (QStringList{"D", "A", "C", "B", "E"}));
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();

    saveAndReopen();
    EXPECT_EQ(tableOrder(db().ServiceTable), ReferenceOrderInFile);
}

TEST_F(ReferenceOrderWindow, FavouritesOfMatchedChannelsComeAlongWhenAsked)
{
    run(reference, true);
    EXPECT_EQ(tableOrder(db().ServiceTable), ReferenceOrder);
    EXPECT_EQ(serviceMask("D"), 1); // from the reference
    EXPECT_EQ(serviceMask("A"), 0);
    EXPECT_EQ(serviceMask("B"), 1); // unmatched: keeps its own
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Группы фаворитов переписаны"))) << lastMessage().toStdString();
}

TEST_F(ReferenceOrderWindow, OneUndoTakesTheWholeReorderBack)
{
    run(reference, true);
    ASSERT_EQ(tableOrder(db().ServiceTable), ReferenceOrder);
    EXPECT_TRUE(
        ui(w()).UndoItem()->text().startsWith(QStringLiteral("Отменить: порядок каналов из файла reference.fdu")))
        << ui(w()).UndoItem()->text().toStdString();
    w().parts().history->UndoItemClick();
    EXPECT_EQ(tableOrder(db().ServiceTable), OwnOrder);
    EXPECT_EQ(serviceMask("D"), 0);
    EXPECT_FALSE(w().isModified());
    w().parts().history->RedoItemClick();
    EXPECT_EQ(tableOrder(db().ServiceTable), ReferenceOrder);
    EXPECT_EQ(serviceMask("D"), 1);
}

TEST_F(ReferenceOrderWindow, ARefusedReferenceLeavesTheListAsItWas)
{
    const QString broken = harness.path(QStringLiteral("broken.fdu"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();

    struct Case {
        QString path;
        bool messageShown;
    };
    for (const Case& c :
         {Case{broken, true}, Case{harness.path(QStringLiteral("missing.fdu")), true}, Case{QString(), false}}) {
        const qsizetype before = harness.dialogs->messages.size();
        run(c.path, true);
        EXPECT_EQ(tableOrder(db().ServiceTable), OwnOrder) << c.path.toStdString();
        EXPECT_EQ(harness.dialogs->messages.size() > before, c.messageShown) << c.path.toStdString();
        EXPECT_FALSE(w().isModified()) << c.path.toStdString();
    }
}
