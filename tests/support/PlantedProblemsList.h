#pragma once
// A channel list with three problems that survive a save and reload: an LNB index
// naming no LNB, a satellite name with Ё, a second channel with the same SvcId on
// the transponder. As JSON for `fdutool build`.

inline const char* plantedProblemsJson()
{
    return R"({
  "version": "T1", "fileSize": 65536,
  "lnbs": [{"Code": 0}],
  "satellites": [{"Code": 0, "Name": "Astra", "Lnb_Index": 9},
                 {"Code": 1, "Name": "Ёлка", "Lnb_Index": 0}],
  "transponders": [{"Code": 0, "Freq": 11494, "Sr": 27500, "SatIdx": 0, "Polar": 1}],
  "services": [{"Code": 0, "TypCh": 1, "Name": "Das Erste", "SvcId": 101, "TpIdx": 0, "SatIdx": 0},
               {"Code": 1, "TypCh": 1, "Name": "Copy", "SvcId": 101, "TpIdx": 0, "SatIdx": 0},
               {"Code": 2, "TypCh": 0, "Name": "Радио, 1", "SvcId": 102, "TpIdx": 0, "SatIdx": 0}]
})";
}
