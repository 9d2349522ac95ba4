#pragma once
#include "ListBuilder.h"
#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/FavouriteEditing.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// Spin edit texts written by the rules and commands, in order.
class RecordingHooks : public QObject {
public:
    std::vector<std::pair<int, QString>> spinTexts;
    explicit RecordingHooks(dm::TDM_7xx& db)
    {
        connect(&db, &dm::TDM_7xx::spinEditTextSet, this,
                [this](dm::SpinEdit which, const QString& text) { spinTexts.emplace_back(int(which), text); });
    }
};

// The navigation steps that were applied, named after the window's handlers, in order.
class NavigationSteps {
public:
    explicit NavigationSteps(dm::Navigation& nav);
    std::vector<std::string> names;
};

// A database built row by row in the test, with the navigation the window binds to.
class CommandTest : public ::testing::Test {
protected:
    enum { Radio = 0, Tv = 1 };

    int addSatellite(const char* name) { return list.satellite(name); }
    int addTransponder(int satellite, int freq = 11000) { return list.transponder(satellite, freq); }
    // `satellite` as given, even one that is not the transponder's; favourites
    // come only from addFavourite (groups are added after the channels).
    int addService(const char* name, int typCh, int transponder, int satellite, int favIdx = 0)
    {
        return list.channelRow(name, typCh, transponder, 0, quint32(favIdx), satellite);
    }
    int addGroup(const char* name) { return list.group(name); }
    int addFavourite(int group, int service) { return list.favourite(group, service); }
    int addTimer(int days) { return list.timer(days); }

    // "v v ..." of a field over the rows the filter lets through, in the table's order.
    static std::string column(dm::MemTable& table, const char* field);
    static std::string names(dm::MemTable& table) { return column(table, "Name"); }
    // Every service, the filter dropped first.
    std::string allServices();
    // The service names of every favourite, the filter dropped first.
    std::string allFavourites();
    int valueOf(dm::MemTable& table, int code, const char* field);
    std::string currentName(dm::MemTable& table);

    dm::TDM_7xx db;
    RecordingHooks hooks{db};
    dm::Navigation nav{db};
    NavigationSteps steps{nav};
    ListBuilder list{db};
    // The favourite numbers the commands go on from: those of the favourites built.
    dm::FavCounters& counters = db.FavCount;
};
