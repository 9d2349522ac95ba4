#pragma once
// A channel list with three problems that survive a save and reload: an LNB index
// naming no LNB, a satellite name with Ё, a second channel with the same SvcId on
// the transponder. As JSON for `fdutool build` (tests/data/planted_problems.json).

#include "TestData.h"

#include <QByteArray>

inline const char* plantedProblemsJson()
{
    static const QByteArray json = fdutest::testData(QStringLiteral("planted_problems.json"));
    return json.constData();
}
