#pragma once

// Record numbers remembered at the last mouse press in a grid, where a drag move
// starts: the list grids (satellites, transponders, favourite groups), the
// channel grids and the favourites grids.
struct PressedRows {
    int ListDownRecNo = 0;
    int SvcDownRecNo = 0;
    int FavDownRecNo = 0;
};
