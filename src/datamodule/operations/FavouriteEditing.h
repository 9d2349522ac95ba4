#pragma once
#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"

#include <QString>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dm::ops {

// One entry of the submenu "Добавить в группу фаворитов".
struct FavGroupItem {
    QString caption;      // the group's name
    int groupCode = 0;    // GroupFavTable.Code, handed back to AddToGroup
    int n = 0;            // the group's place (GroupFavTable.N)
    bool member = false;  // the current service is already in the group
    bool enabled = false; // the service can be added to it
};

// Where a favourite drag started: the pressed favourite's record number and its
// service's record number (0 when the service is missing).
struct FavouriteDrag {
    int favRecNo = 0;
    int svcRecNo = 0;
};

// Favourite groups and their members. The file keeps no favourite list, only each
// service's group mask (FavIdx, bit N-1 for the group at position N) and the order
// of the services, so every command keeps FavTable rows, masks and the service
// order in step.
class FavouriteEditing {
public:
    FavouriteEditing(TDM_7xx& db, Navigation& nav) : db_(db), nav_(nav) {}

    // The groups in table order, for the current service. Walking the groups leaves
    // the last one current.
    std::vector<FavGroupItem> GroupMenuItems();
    // Adds the current service to the group; nothing when the group is gone, the
    // service is already a member, or there is no current service.
    void AddToGroup(int groupCode);
    // Removes the current favourite and clears its group's bit in the service.
    void RemoveFavourite();

    // "Up" / "Down": swap the current favourite with its neighbour in the shown
    // list, moving its service next to the neighbour's service too. While either
    // table is sorted, these and the drop move nothing.
    void MoveFavouriteUp();
    void MoveFavouriteDown();

    FavouriteDrag PressFavourite();
    void DropFavourite(const FavouriteDrag& start);

    // Mouse release in the group grid: moves the dragged group (a plain click moves
    // nothing), then numbers the groups by position and rebuilds every service's mask
    // from the favourites, so memberships follow their groups.
    void ReleaseGroup(int listDownRecNo);

private:
    bool favouritesMovable() const;
    void moveFavourite(bool up);
    int serviceRecNoOfCurrentFavourite();
    void renumberShownFavourites();
    // Group Code -> position; each group's N set to its position + 1.
    std::unordered_map<int, int> numberGroups();
    void setMasksFromFavourites(const std::unordered_map<int, int>& groupPositions);

    TDM_7xx& db_;
    Navigation& nav_;
};

} // namespace dm::ops
