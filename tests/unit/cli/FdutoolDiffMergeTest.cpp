// fdutool diff and merge over a rescan: the receiver's fresh list (channels added,
// one renamed, one moved to a new transponder, one on a new satellite, its own
// order, no favourites) against the list the user kept (two channels the rescan
// lost, one on a satellite the fresh list lacks; names, favourites, flags, order,
// timers).
#include "FduBuilder.h"
#include "FdutoolRun.h"
#include "TestData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fdutest;

namespace {

// SetUp builds both rescan lists from their JSON, and the tests compare and merge them.
class FdutoolDiffMerge : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid folder the built lists would have nowhere to go, so the test stops here.
        ASSERT_TRUE(dir.isValid());
        fresh = build("rescan_fresh.json");
        kept = build("rescan_kept.json");
    }

    // The .fdu goes next to the others under the same name, e.g. rescan_fresh.json becomes
    // rescan_fresh.fdu. A failed build is only recorded, and the path is returned anyway.
    QString build(const char* json)
    {
        const QString out = dir.filePath(QString::fromLatin1(json).replace(".json", ".fdu"));
        const ToolRun r = fdutool({QStringLiteral("build"), testDataPath(QString::fromLatin1(json)), out});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return out;
    }

    // Returns the dump text, so two lists can be compared as strings.
    QString dump(const QString& path)
    {
        const ToolRun r = fdutool({QStringLiteral("dump"), path});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.out;
    }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    QString fresh, kept;
};

} // namespace

TEST_F(FdutoolDiffMerge, DiffListsEachDifferenceGroupedByKind)
{
    // "<" marks what only the first list (fresh) has, ">" what only the second (kept) has, and "!"
    // an item in both that differs, followed by what differs. A transponder shows as frequency,
    // polarisation and position, e.g. "10700 H -0.8".
    const ToolRun r = fdutool({QStringLiteral("diff"), fresh, kept});

    // As with diff(1), 1 means the lists differ.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QStringLiteral("== satellites\n"
                                    "< Eutelsat 9B\n"
                                    "> Thor\n"
                                    "== transponders\n"
                                    "< 11900 V 9.0\n"
                                    "< 12188 H 19.2\n"
                                    "> 10700 H -0.8\n"
                                    "> 12500 V 13.0\n"
                                    "== TV channels\n"
                                    "! Rai 1: number 1 -> 3\n"
                                    "! arte HD: name \"arte HD\" -> \"Arte\", number 2 -> 4\n"
                                    "! Das Erste HD: flags, favourites, number 3 -> 1\n"
                                    "! ZDF HD: favourites, number 4 -> 2\n"
                                    "! Sport1: transponder\n"
                                    "< Euronews\n"
                                    "< ProSieben\n"
                                    "> NRK1\n"
                                    "> Rai 5\n"
                                    "== radio channels\n"
                                    "! Bayern 3: flags, favourites\n"));
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

TEST_F(FdutoolDiffMerge, DiffAsJsonCountsEachCategory)
{
    const ToolRun r = fdutool({QStringLiteral("diff"), fresh, kept, QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 1);
    const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_FALSE(doc.value(QStringLiteral("same")).toBool(true));
    const struct {
        const char* kind;
        int onlyA, onlyB, differs;
    } expected[] = {{"satellites", 1, 1, 0}, {"transponders", 2, 2, 0}, {"tv", 2, 2, 5}, {"radio", 0, 0, 1}};
    for (const auto& e : expected) {
        const QJsonObject group = doc.value(QLatin1String(e.kind)).toObject();
        const QJsonObject counts = group.value(QStringLiteral("counts")).toObject();
        EXPECT_EQ(counts.value(QStringLiteral("only-a")).toInt(), e.onlyA) << e.kind;
        EXPECT_EQ(counts.value(QStringLiteral("only-b")).toInt(), e.onlyB) << e.kind;
        EXPECT_EQ(counts.value(QStringLiteral("differs")).toInt(), e.differs) << e.kind;
        // rows holds one entry for each counted item.
        EXPECT_EQ(group.value(QStringLiteral("rows")).toArray().size(), e.onlyA + e.onlyB + e.differs) << e.kind;
    }
    // Rows come in the same order as the text lines, so index 1 is arte HD, the second changed TV
    // channel.
    const QJsonObject arte =
        doc.value(QStringLiteral("tv")).toObject().value(QStringLiteral("rows")).toArray()[1].toObject();
    EXPECT_EQ(arte.value(QStringLiteral("nameB")).toString(), QStringLiteral("Arte"));
    EXPECT_EQ(arte.value(QStringLiteral("differences")).toArray(),
              QJsonArray({QStringLiteral("name"), QStringLiteral("number")}));
}

TEST_F(FdutoolDiffMerge, DiffExitsAsDiffDoes)
{
    QTemporaryDir other;
    const QString bad = writeFile(other.path(), QStringLiteral("bad.fdu"), QByteArray(2000, 'x'));
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"diff", fresh, fresh}, 0},         {{"diff", fresh, kept}, 1},
        {{"diff", fresh, bad}, 2},           {{"diff", other.filePath("missing.fdu"), kept}, 2},
        {{"diff", fresh, kept, "--xml"}, 2}, {{"diff", fresh}, 2},
    };
    for (const auto& c : cases) {
        const ToolRun r = fdutoolLine(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        // Equal lists print nothing.
        if (c.exitCode == 0) {
            EXPECT_TRUE(r.out.isEmpty());
        }
        // Each exit with code 2 must say why on standard error.
        if (c.exitCode == 2) {
            EXPECT_FALSE(r.err.isEmpty()) << c.args.join(' ').toStdString();
        }
    }
    const ToolRun help = fdutoolLine({QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains(QStringLiteral("`diff` alone uses the exit status of\ndiff(1)")))
        << help.out.toStdString();
}

TEST_F(FdutoolDiffMerge, MergingEverythingGivesTheExpectedListThatSavesByteExactly)
{
    const QString out = path("merged.fdu");
    const QByteArray freshBefore = readFile(fresh), keptBefore = readFile(kept);

    // Without options, merge takes every kind of item from kept into fresh.
    const ToolRun r = fdutool({QStringLiteral("merge"), fresh, kept, out});

    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QStringLiteral("done: 2 channels added, 1 satellite added, 2 transponders added, 1 LNB record "
                                    "set, 2 favourite groups named, 1 name taken, favourite groups of 3 channels "
                                    "taken, flags of 2 channels taken, numbers of 4 channels taken, 2 timers added\n"));
    // The merge must equal, by dump, the expected list built from rescan_merged.json.
    EXPECT_EQ(dump(out), dump(build("rescan_merged.json")));
    const QString again = path("again.fdu");
    // Saving the merged list again must reproduce it byte for byte.
    ASSERT_EQ(fdutool({QStringLiteral("save-as"), out, again}).exitCode, 0);
    EXPECT_EQ(readFile(out), readFile(again));
    EXPECT_EQ(readFile(fresh), freshBefore);
    EXPECT_EQ(readFile(kept), keptBefore);
    // What is left to tell apart: what only the fresh list has, and where the channels stand.
    const ToolRun diff = fdutool({QStringLiteral("diff"), out, kept});
    // No line can start with "> " except the first, which is a "==" heading. So everything kept
    // had now exists in the merged list, and no favourites differ.
    EXPECT_FALSE(diff.out.contains(QStringLiteral("\n> ")));
    EXPECT_FALSE(diff.out.contains(QStringLiteral("favourites")));
}

TEST_F(FdutoolDiffMerge, MergeTakesOnlyWhatItIsAskedFor)
{
    const QString out = path("names.fdu");

    // Only names and timers are asked for, so channels, favourites, flags and numbers stay as
    // fresh has them.
    const ToolRun r = fdutool(
        {QStringLiteral("merge"), fresh, kept, out, QStringLiteral("--names"), QStringLiteral("--timers")});

    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The timer of a channel that does not come over stays behind, and says why.
    EXPECT_EQ(r.err, QStringLiteral("done: 1 name taken, 1 timer added\n"
                                    "left: TV channel \"NRK1\": the timer's channel is not in the list\n"));
    const ToolRun diff = fdutool({QStringLiteral("diff"), fresh, out});
    // Against fresh, the only difference left is the one name taken from kept.
    EXPECT_EQ(diff.out, QStringLiteral("== TV channels\n! arte HD: name \"arte HD\" -> \"Arte\"\n"));
}

TEST_F(FdutoolDiffMerge, MergeNeverWritesOverItsInputs)
{
    const QByteArray freshBefore = readFile(fresh);
    // Names the same file as fresh through "/./", so the OUT-equals-input check must compare files
    // and not just strings.
    const QString sameAsFresh = QFileInfo(fresh).absolutePath() + QStringLiteral("/./") + QFileInfo(fresh).fileName();
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"merge", fresh, kept, fresh}, 2},
        {{"merge", fresh, kept, kept}, 2},
        {{"merge", fresh, kept, sameAsFresh}, 2},
        {{"merge", fresh, kept, path("x.fdu"), "--everything"}, 2},
        {{"merge", fresh, path("missing.fdu"), path("y.fdu")}, 1},
    };
    for (const auto& c : cases) {
        const ToolRun r = fdutoolLine(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << c.args.join(' ').toStdString();
    }
    EXPECT_EQ(readFile(fresh), freshBefore);
    // No refused merge may create its OUT.
    EXPECT_FALSE(QFile::exists(path("x.fdu")));
    EXPECT_FALSE(QFile::exists(path("y.fdu")));
}
