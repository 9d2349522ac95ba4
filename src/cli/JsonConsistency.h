#pragma once
// What a built document must agree with itself on, checked once its rows are in
// the tables: a save would otherwise drop or override part of what the user wrote.

#include <QString>

namespace dm {
class TDM_7xx;
}

namespace cli {

// Empty when the tables agree; otherwise the first contradiction, naming its place
// as the document does ("timers[2].SvcIdx: ..."). `favouritesGiven`: the document
// lists favourites, which must then say what the channels' FavIdx says.
QString jsonContradiction(dm::TDM_7xx& db, bool favouritesGiven);

} // namespace cli
