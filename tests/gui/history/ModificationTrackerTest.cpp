// The tracker hears every post and delete on the data tables, before their own
// rules run, however many others listen to the tables or set rules after it.
#include "mainwindow/history/ModificationTracker.h"

#include "datamodule/TDM_7xx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture: a database, a tracker over it, and a log of each report as the table name plus " post"
// or " delete". Members are built in declaration order, so `db` exists before `tracker` is built
// over it.
struct Tracked {
    dm::TDM_7xx db;
    ModificationTracker tracker{db};
    std::vector<std::string> heard;

    Tracked()
    {
        // The tracker is also the connection's context object, so the lambda is disconnected when
        // the tracker is destroyed, before `heard` is.
        QObject::connect(&tracker, &ModificationTracker::changing, &tracker,
                         [this](dm::MemTable& table, ModificationTracker::Change change) {
                             // For example, an append and post on SatelliteTable logs
                             // "SatelliteTable post".
                             heard.push_back(table.name().toStdString()
                                             + (change == ModificationTracker::Change::Post ? " post" : " delete"));
                         });
    }
    // One append followed by one post: exactly one post on SatelliteTable for the tracker to
    // report.
    void addSatellite()
    {
        db.SatelliteTable.append();
        db.SatelliteTable.post();
    }
};

TEST(ModificationTracker, ARuleOrAListenerAddedLaterDoesNotSilenceIt)
{
    Tracked t;
    std::vector<std::string> order;
    // This rule is set after the tracker was built, yet the expected order puts it after the
    // tracker's report.
    t.db.SatelliteTable.beforePost = [&](dm::MemTable&) { order.push_back("rule set after the tracker"); };
    {
        QObject listener;
        QObject::connect(&t.db.SatelliteTable.notifier(), &dm::TableNotifier::aboutToPost, &listener,
                         [&] { order.push_back("listener"); });
        QObject::connect(&t.tracker, &ModificationTracker::changing, &listener, [&] { order.push_back("tracker"); });
        t.addSatellite();
    } // the listener goes first
    // This check covers only the first post, since the listener's connections ended with its
    // scope.
    EXPECT_EQ(order, (std::vector<std::string>{"tracker", "listener", "rule set after the tracker"}));
    t.addSatellite();
    t.db.SatelliteTable.deleteRecord();
    EXPECT_EQ(t.heard,
              (std::vector<std::string>{"SatelliteTable post", "SatelliteTable post", "SatelliteTable delete"}));
}

TEST(ModificationTracker, HearsEveryDataTableButNotWhilePausedNorTheLookupLists)
{
    Tracked t;
    {
        // Pause works by scope: posts made while `loading` lives are not reported, and reporting
        // resumes when it goes.
        ModificationTracker::Pause loading(t.tracker);
        t.addSatellite();
    }
    // PolarName is edited and posted but never reported, as the test name says of the lookup
    // lists.
    t.db.PolarName.first();
    t.db.PolarName.edit();
    t.db.PolarName.post();
    EXPECT_TRUE(t.heard.empty());
    // One post per data table gives one entry each, so the count matches `dataTables()` and the
    // last entry names its last table, AlarmTable.
    for (dm::MemTable* table : t.db.dataTables()) {
        table->append();
        table->post();
    }
    EXPECT_EQ(t.heard.size(), t.db.dataTables().size());
    EXPECT_EQ(t.heard.back(), "AlarmTable post");
}

TEST(ModificationTracker, TwoTrackersOverOneDatabaseBothHearAndEitherMayGoFirst)
{
    Tracked t;
    int second = 0;
    {
        ModificationTracker other(t.db);
        QObject::connect(&other, &ModificationTracker::changing, &other, [&] { ++second; });
        t.addSatellite();
    }
    t.addSatellite();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(t.heard.size(), 2u);
}

} // namespace
