/*
 * Plans, then applies, the addition of one source satellite's transponders to the receiver
 * database. planImport finds the satellite by position and gathers the frequencies it already has.
 * It then sorts each source transponder into added, already there, repeated or not taken, and
 * finally checks the name and the key limits, keeping the first problem in `refusal`. applyImport
 * writes the plan exactly as it stands with the controls detached, so it depends on a plan made on
 * the same database state. saveFitRefusal and summaryText are a separate size check and the
 * wording of the result.
 */
#include "scantables/TransponderImport.h"

#include "scantables/FieldFit.h"
#include "scantables/ScanMessage.h"
#include "scantables/SourceFile.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ControlsDetached.h"
#include "fdu/FduFormat.h"
#include "fdu/FileListChecks.h"
#include "fdu/SaveSizeEstimate.h"
#include "tableengine/Cp1251.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace scan {

namespace {

// The two polarisation codes the receiver's transponder rows use.
constexpr int PolarV = 0;
constexpr int PolarH = 1;

// The satellite's transponders in the list by polarisation, frequencies sorted.
class KnownFrequencies {
public:
    // A multiset, since the list may already hold the same frequency twice.
    void add(int polar, int mhz) { known_[polar].insert(mhz); }
    bool has(int polar, int mhz) const
    {
        // The first known frequency not below mhz-2 is a hit when it is at most mhz+2; for mhz
        // 11766, any known value from 11764 to 11768 counts.
        const auto it = known_[polar].lower_bound(mhz - SameTransponderMhz);
        return it != known_[polar].end() && *it <= mhz + SameTransponderMhz;
    }

private:
    std::array<std::multiset<int>, 2> known_;
};

// What the plan has taken from the source so far. Within one source the carriers
// are as the table lists them: narrow carriers 2 MHz apart are two transponders,
// and only one that the record stores as the same frequency and polarisation is
// the same one named twice.
class TakenFrequencies {
public:
    // False when the record already holds this one.
    bool take(int polar, int mhz) { return taken_.insert({polar, mhz}).second; }

private:
    std::set<std::pair<int, int>> taken_;
};

int polarCode(Polarisation p)
{
    // Right-hand circular is stored as V and left-hand as H; planTransponders counts these in
    // `circular`.
    return p == Polarisation::Vertical || p == Polarisation::Right ? PolarV : PolarH;
}

int usalsTenthsOf(double degrees)
{
    // Rounded to the nearest tenth, so a stored 12.99999 still gives 130.
    return int(std::lround(degrees * 10));
}

void findSatellite(dm::TDM_7xx& db, ImportPlan& plan)
{
    // A linear scan; the field reads refer to the row that each scope selects.
    dm::MemTable& satellites = db.SatelliteTable;
    for (dm::RowId row : satellites.allRows()) {
        const dm::MemTable::RowScope scope(satellites, row);
        // The first satellite at the position wins, and any others at that position are not looked
        // at.
        if (usalsTenthsOf(db.satellite.usals.asFloat()) == plan.positionTenths) {
            plan.existingCode = db.satellite.code.asInteger();
            plan.existingName = dm::Cp1251::toUnicode(db.satellite.name.asString());
            return;
        }
    }
}

KnownFrequencies frequenciesOf(dm::TDM_7xx& db, int satelliteCode)
{
    KnownFrequencies known;
    // A satellite still to be added has no transponders to compare against.
    if (satelliteCode < 0)
        return known;
    dm::MemTable& transponders = db.TrTable;
    for (dm::RowId row : transponders.allRows()) {
        const dm::MemTable::RowScope scope(transponders, row);
        if (db.transponder.satIdx.asInteger() == satelliteCode)
            known.add(db.transponder.polar.asInteger() == PolarV ? PolarV : PolarH, db.transponder.freq.asInteger());
    }
    return known;
}

void planTransponders(const ScanSatellite& source, const KnownFrequencies& inList, ImportPlan& plan)
{
    TakenFrequencies taken;
    for (const ScanTransponder& tp : source.transponders) {
        // Each rejection records the transponder's line in the file.
        auto notTaken = [&](const QString& why) { plan.notTaken.push_back({tp.line, why}); };
        // Only these two names pass; the XML reader writes them for systems 0 and 1, and any other
        // name appears in the message.
        if (tp.deliverySystem != QLatin1String("DVBS") && tp.deliverySystem != QLatin1String("DVBS2")) {
            notTaken(scanMessage(QT_TRANSLATE_NOOP("FileMessage", "delivery system %1 is not DVB-S or DVB-S2"))
                         .arg(tp.deliverySystem));
            continue;
        }
        if (tp.needsStreamSelection) {
            notTaken(scanMessage(
                QT_TRANSLATE_NOOP("FileMessage", "a stream id or scrambling sequence the receiver cannot store")));
            continue;
        }
        // Both conversions run, and when both fail the frequency's reason is the one given.
        const fit::Fitted freq = fit::frequencyMhz(tp.frequencyKhz);
        const fit::Fitted sr = fit::symbolRateKs(tp.symbolRate);
        if (!freq.value || !sr.value) {
            notTaken(freq.value ? sr.why : freq.why);
            continue;
        }
        const int polar = polarCode(tp.polarisation);
        // Checked before the list, so a second copy counts as repeated even when its first copy
        // was already there.
        if (!taken.take(polar, *freq.value)) {
            ++plan.repeatedInSource;
            continue;
        }
        // A row of the same polarisation within 2 MHz means the list already has it.
        if (inList.has(polar, *freq.value)) {
            ++plan.alreadyThere;
            continue;
        }
        plan.added.push_back({*freq.value, *sr.value, polar, tp.line});
        // Counted only among added transponders, for the preview.
        if (tp.polarisation == Polarisation::Left || tp.polarisation == Polarisation::Right)
            ++plan.circular;
    }
}

// The key limits and the rows a load reads back: all of the plan or nothing.
QString limitRefusal(dm::TDM_7xx& db, const ImportPlan& plan)
{
    const dm::ops::FileLimits limits = fdu::fileLimits();
    // A new satellite needs both a key below satelliteKeys and room among the rows the receiver
    // reads.
    if (plan.addsSatellite()) {
        if (db.SatelliteTable.nextCode() >= limits.satelliteKeys)
            return scanMessage(QT_TRANSLATE_NOOP("FileMessage",
                                                 "Too many satellites have been added: the next key "
                                                 "would be %1, the file can renumber keys below %2 only"))
                .arg(db.SatelliteTable.nextCode())
                .arg(limits.satelliteKeys);
        if (db.SatelliteTable.totalCount() + 1 > limits.satellitesRead)
            return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "The receiver reads %1 satellites at most"))
                .arg(limits.satellitesRead);
    }
    const qint64 added = qint64(plan.added.size());
    // New keys run from nextCode on: with a limit of 4096, nextCode 4000 and 100 added reach 4100,
    // which is refused.
    if (db.TrTable.nextCode() + added > limits.transponderKeys)
        return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "Too many transponders: %1 new keys from %2 on, the file "
                                                            "can renumber keys below %3 only"))
            .arg(added)
            .arg(db.TrTable.nextCode())
            .arg(limits.transponderKeys);
    // The rows read back are the existing ones plus the added ones, checked separately from the
    // keys.
    if (db.TrTable.totalCount() + added > limits.transpondersRead)
        return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "The receiver reads %1 transponders at most; the list "
                                                            "holds %2 and %3 would be added"))
            .arg(limits.transpondersRead)
            .arg(db.TrTable.totalCount())
            .arg(added);
    return {};
}

QString nameRefusal(const QString& name)
{
    QByteArray bytes;
    // The checks run in order (empty, not encodable, too wide) and the first that applies is
    // returned.
    if (name.isEmpty())
        return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "The satellite has no name"));
    if (!dm::Cp1251::fromUnicode(name, bytes))
        return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "The name \"%1\" has letters the receiver cannot store"))
            .arg(name);
    // Width is counted in Windows-1251 bytes, one per character.
    if (bytes.size() > fdu::format::NameFieldWidth)
        return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "The name \"%1\" is longer than %2 characters"))
            .arg(name)
            .arg(fdu::format::NameFieldWidth);
    return {};
}

} // namespace

ImportPlan planImport(dm::TDM_7xx& db, const ScanSatellite& source)
{
    ImportPlan plan;
    plan.satelliteName = source.name;
    // Without a position the satellite can be neither found nor added, so the plan stops before
    // looking at any transponder.
    if (!source.positionTenths) {
        plan.refusal =
            scanMessage(QT_TRANSLATE_NOOP("FileMessage", "The list gives no position for %1")).arg(source.name);
        return plan;
    }
    // A position out of the field's range is refused with the conversion's reason.
    if (const fit::Fitted position = fit::usalsTenths(*source.positionTenths); !position.value) {
        plan.refusal = position.why;
        return plan;
    }
    plan.positionTenths = *source.positionTenths;
    // existingCode stays -1 when no satellite matches, which makes addsSatellite true.
    findSatellite(db, plan);
    planTransponders(source, frequenciesOf(db, plan.existingCode), plan);
    // Only a new satellite's name is checked; an existing one keeps the name it has in the list.
    if (plan.addsSatellite())
        plan.refusal = nameRefusal(source.name);
    // Limits are checked only when nothing refused earlier; the counts stay filled either way, for
    // the preview.
    if (plan.refusal.isEmpty())
        plan.refusal = limitRefusal(db, plan);
    return plan;
}

void applyImport(dm::TDM_7xx& db, const ImportPlan& plan)
{
    // The controls stay detached while this object lives, across the appends to both tables.
    const dm::ops::ControlsDetached detached(db);
    int satelliteCode = plan.existingCode;
    if (plan.addsSatellite()) {
        QByteArray name;
        // nameRefusal already checked during planning that the name encodes, so the result is not
        // tested here.
        dm::Cp1251::fromUnicode(plan.satelliteName, name);
        db.SatelliteTable.append();
        db.satellite.name.setAsString(name);
        // Stored as degrees: 130 tenths becomes 13.0.
        db.satellite.usals.setAsFloat(plan.positionTenths / 10.0);
        db.SatelliteTable.post();
        // Read after the post; the new row's code is what its transponders point to.
        satelliteCode = db.satellite.code.asInteger();
    }
    for (const ImportPlan::Transponder& tp : plan.added) {
        db.TrTable.append();
        // Each new row links through satIdx to the existing or the new satellite's code.
        db.transponder.satIdx.setAsInteger(satelliteCode);
        db.transponder.freq.setAsInteger(tp.freqMhz);
        db.transponder.sr.setAsInteger(tp.srKs);
        db.transponder.polar.setAsInteger(tp.polar);
        db.TrTable.post();
    }
    // Making the satellite current is the last step, after all its transponders are written.
    db.SatelliteTable.locateCode(satelliteCode);
}

QString saveFitRefusal(const fdu::CFdu& file, dm::TDM_7xx& db)
{
    const dm::ops::SaveFit fit = fdu::estimateSaveFitOf(file, db);
    // The list fits when the estimated image is no larger than the file; an equal size counts as
    // fitting.
    if (fit.imageBytes <= fit.fileBytes)
        return {};
    return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "The channel list no longer fits the receiver's file: %1 of %2 "
                                                        "bytes"))
        .arg(fit.imageBytes)
        .arg(fit.fileBytes);
}

QString summaryText(const ImportPlan& plan)
{
    // The added count takes the catalogue's plural form for its number; the other counts are plain
    // numbers.
    QStringList counts{countMessage(int(plan.added.size()), "%n transponder added",
                                    QT_TRANSLATE_N_NOOP("FileMessage", "%n transponders added")),
                       scanMessage(QT_TRANSLATE_NOOP("FileMessage", "%1 already in the list")).arg(plan.alreadyThere)};
    // Repeats are mentioned only when there are some; the other counts always appear, zero
    // included.
    if (plan.repeatedInSource > 0)
        counts
            << scanMessage(QT_TRANSLATE_NOOP("FileMessage", "%1 repeated in the list file")).arg(plan.repeatedInSource);
    counts << scanMessage(QT_TRANSLATE_NOOP("FileMessage", "%1 not taken")).arg(plan.notTaken.size());
    // A new satellite is named as the source names it, an existing one as the list does.
    return QStringLiteral("%1 (%2): %3")
        .arg(plan.addsSatellite() ? plan.satelliteName : plan.existingName, positionText(plan.positionTenths),
             counts.join(QStringLiteral(", ")));
}

} // namespace scan
