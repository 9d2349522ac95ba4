// Each check walks its table once, reading the rows in place through row scopes,
// with hash sets of the keys its references point at: linear in the rows.
#include "datamodule/operations/ListChecks.h"

#include "tableengine/Cp1251.h"
#include "tableengine/FieldValues.h"

#include <QLocale>

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace dm::ops {

namespace {

// The noun used in the missing-satellite findings of both the transponder and the channel checks.
const QString SatelliteWord = QStringLiteral("satellite");
const QString SatelliteWordRu = QStringLiteral("спутника");

using Keys = std::unordered_set<int>;

// Gathers the key field's value from every row of its table, ignoring filters, so that each
// reference can be checked by a hash lookup. Duplicate codes collapse into one key. The table is
// reached through the field, so the field must belong to one.
Keys codesOf(const Field& code)
{
    MemTable& table = *code.table();
    Keys keys;
    keys.reserve(size_t(table.totalCount()));
    for (const RowId row : table.allRows()) {
        MemTable::RowScope scope(table, row);
        keys.insert(code.asInteger());
    }
    return keys;
}

// Names are stored as bytes; findings show them decoded through Cp1251::toUnicode.
QString text(const QByteArray& bytes)
{
    return Cp1251::toUnicode(bytes);
}
QString number(qint64 n)
{
    // Counts use English digit grouping in both languages, so 12345 reads 12,345.
    return QLocale(QLocale::English).toString(n);
}

struct Label {
    QString en;
    QString ru;
};

// What the findings of one row call it, put together the first time one needs it:
// most rows have no finding, and the texts cost more than the checks.
class RowLabel {
public:
    // `make` runs at most once per RowLabel, on the first call. The lambdas passed in read the row
    // in scope, so a RowLabel must only be called while that row's scope is alive.
    explicit RowLabel(std::function<Label()> make) : make_(std::move(make)) {}
    const Label& operator()() const
    {
        // The cache is mutable so that the const call operator can fill it.
        if (!label_)
            label_ = make_();
        return *label_;
    }

private:
    std::function<Label()> make_;
    mutable std::optional<Label> label_;
};

Label satelliteLabel(const QByteArray& name)
{
    return {QStringLiteral("Satellite \"%1\"").arg(text(name)), QStringLiteral("Спутник «%1»").arg(text(name))};
}

Label transponderLabel(int freq, int polar)
{
    // Polarisation 1 shows as H and 0 as V. Any other value adds no letter, so frequency 11766
    // with polarisation 2 reads just "11766".
    const QString id = QString::number(freq)
                       + (polar == 1   ? QStringLiteral(" H")
                          : polar == 0 ? QStringLiteral(" V")
                                       : QString());
    return {QStringLiteral("Transponder %1").arg(id), QStringLiteral("Транспондер %1").arg(id)};
}

Label channelLabel(const QByteArray& name, const Field& typCh)
{
    const QString n = text(name);
    // A null type, or one that is neither TvChannel nor RadioChannel, gets the plain "Channel"
    // wording.
    if (!typCh.isNull() && typCh.asInteger() == TvChannel)
        return {QStringLiteral("TV channel \"%1\"").arg(n), QStringLiteral("ТВ-канал «%1»").arg(n)};
    if (!typCh.isNull() && typCh.asInteger() == RadioChannel)
        return {QStringLiteral("Radio channel \"%1\"").arg(n), QStringLiteral("Радиоканал «%1»").arg(n)};
    return {QStringLiteral("Channel \"%1\"").arg(n), QStringLiteral("Канал «%1»").arg(n)};
}

ListFinding finding(FindingKind kind, const MemTable& table, int code, const Label& about, const QString& en,
                    const QString& ru)
{
    // Every message is the row's label, a colon, then the problem, built the same way in both
    // languages.
    return {kind, table.name(), code, about.en + QStringLiteral(": ") + en, about.ru + QStringLiteral(": ") + ru};
}

// The first row the receiver's file does not load back, when there is one.
void checkRowCount(std::vector<ListFinding>& out, const Field& code, const std::vector<RowId>& rows, int limit,
                   const QString& what, const QString& whatRu)
{
    MemTable& table = *code.table();
    // A limit of zero or less means no limit is known. With 300 rows and a limit of 256, nothing
    // is returned early.
    if (limit <= 0 || rows.size() <= size_t(limit))
        return;
    // The finding belongs to rows[limit], the first row lost: with a limit of 256 that is the
    // 257th row. The scope holds the cursor there only while its code is read.
    MemTable::RowScope scope(table, rows[size_t(limit)]);
    out.push_back({FindingKind::BeyondReader, table.name(), code.asInteger(),
                   QStringLiteral("%1 %2: the receiver's file loads back the first %3 only")
                       .arg(number(qint64(rows.size())), what, number(limit)),
                   QStringLiteral("%1: %2, файл приёмника загружает только первые %3")
                       .arg(whatRu, number(qint64(rows.size())), number(limit))});
}

// A key the save's renumbering maps have no entry for.
void checkKey(std::vector<ListFinding>& out, const MemTable& table, int code, const RowLabel& about, int limit)
{
    // Keys from 0 to limit-1 pass. With a limit of 1000, a key of 1000 or any negative key is
    // reported. A limit of zero or less turns the check off, which is the case when no limits are
    // given.
    if (limit <= 0 || (code >= 0 && code < limit))
        return;
    // about() builds the row's label only here, once a finding exists.
    out.push_back(finding(
        FindingKind::KeyBeyondFile, table, code, about(),
        QStringLiteral("its key %1 is too large: the file renumbers keys below %2 only, so the list cannot be saved")
            .arg(code)
            .arg(limit),
        QStringLiteral("ключ %1 слишком велик (допустимо меньше %2), список не сохранить").arg(code).arg(limit)));
}

// A reference to a row that is not there.
void checkReference(std::vector<ListFinding>& out, FindingKind kind, const MemTable& table, int code,
                    const RowLabel& about, const Keys& keys, int key, const QString& what, const QString& whatRu)
{
    // The row's label is built only when the key is missing from `keys`.
    if (keys.contains(key))
        return;
    out.push_back(finding(kind, table, code, about(), QStringLiteral("%1 %2 does not exist").arg(what).arg(key),
                          QStringLiteral("нет %1 %2").arg(whatRu).arg(key)));
}

// Numbers their fields cannot hold, by the rule the grid's editors and the save apply;
// `labelOf` names the row in scope. `toldElsewhere`: a field another finding of the
// check already explains.
template <typename LabelOf>
void checkValues(std::vector<ListFinding>& out, MemTable& table, const Field& code, LabelOf labelOf,
                 const QByteArray& toldElsewhere = {})
{
    // The second argument is the table's cell count, rows times field definitions. Each result
    // carries the row, the field definition and the offending value as text.
    for (const ValueOutOfRange& bad : valuesOutOfRange(table, size_t(table.totalCount()) * table.fieldDefs().size())) {
        // Skips a field that another finding of the same check already covers; the services check
        // passes typCh here.
        if (bad.def->name == toldElsewhere)
            continue;
        // labelOf and code read the row in scope, so the scope must be opened before either is
        // used.
        MemTable::RowScope scope(table, bad.row);
        const QString field = QString::fromLatin1(bad.def->name);
        // The bounds come from the field definition's minimum and maximum, formatted by boundText.
        const QString low = boundText(*bad.def, bad.def->minValue), high = boundText(*bad.def, bad.def->maxValue);
        out.push_back(finding(FindingKind::ValueOutOfRange, table, code.asInteger(), labelOf(),
                              QStringLiteral("%1 is %2, but the file holds %3 to %4 only, so the list cannot be saved")
                                  .arg(field, bad.value, low, high),
                              QStringLiteral("%1 = %2, а файл вмещает только от %3 до %4, список не сохранить")
                                  .arg(field, bad.value, low, high)));
    }
}

// A name with bytes the receiver cannot show (`chars`, from unshowableIn).
ListFinding nameFinding(const MemTable& table, int code, const Label& about, const QString& chars)
{
    // `chars` is the same list in both languages; only the label and the sentence differ.
    return {FindingKind::UnshowableName, table.name(), code,
            QStringLiteral("%1: the receiver cannot show %2").arg(about.en, chars),
            QStringLiteral("%1: приёмник не покажет %2").arg(about.ru, chars)};
}

QString characterList(const QByteArray& bad)
{
    QStringList shown;
    for (const char b : bad) {
        // Each bad byte is decoded on its own.
        const QChar c = Cp1251::toUnicode(static_cast<unsigned char>(b));
        // Printable characters other than spaces are shown quoted. Others appear as an upper-case
        // four-digit code point, so a byte decoding to a space shows as U+0020.
        shown << (c.isPrint() && !c.isSpace()
                      ? QStringLiteral("\"%1\"").arg(c)
                      : QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
    }
    return shown.join(QStringLiteral(", "));
}

} // namespace

std::vector<ListFinding> ListChecks::CheckAll()
{
    std::vector<ListFinding> out;
    // The checks run in a fixed order and their findings are concatenated. The timer check has no
    // entry here because CheckServices runs it.
    for (auto check : {&ListChecks::CheckLnbs, &ListChecks::CheckSatellites, &ListChecks::CheckTransponders,
                       &ListChecks::CheckServices, &ListChecks::CheckGroups, &ListChecks::CheckFit}) {
        // Calls each member function through its pointer on this object.
        std::vector<ListFinding> found = (this->*check)();
        out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return out;
}

std::vector<ListFinding> ListChecks::CheckLnbs()
{
    std::vector<ListFinding> out;
    // Row counts need the file's limits; the range check below runs without them.
    if (input_.limits)
        checkRowCount(out, db_.lnb.code, db_.LnbTable.allRows(), input_.limits->lnbsRead, QStringLiteral("LNBs"),
                      QStringLiteral("LNB"));
    // An LNB row is named by its N field, the same in both languages.
    checkValues(out, db_.LnbTable, db_.lnb.code, [this] {
        const QString n = QString::number(db_.lnb.n.asInteger());
        return Label{QStringLiteral("LNB %1").arg(n), QStringLiteral("LNB %1").arg(n)};
    });
    return out;
}

std::vector<ListFinding> ListChecks::CheckSatellites()
{
    std::vector<ListFinding> out;
    MemTable& t = db_.SatelliteTable;
    // LNB codes are collected once before the walk, so each satellite's reference is a single set
    // lookup.
    const Keys lnbs = codesOf(db_.lnb.code);
    // Without limits the key limit is 0, which makes checkKey return at once.
    const int keyLimit = input_.limits ? input_.limits->satelliteKeys : 0;
    const Field &code = db_.satellite.code, &name = db_.satellite.name, &lnb = db_.satellite.lnbIndex;
    // The row list is kept so that checkRowCount sees the rows in the same order as the walk.
    const std::vector<RowId> rows = t.allRows();
    for (const RowId row : rows) {
        MemTable::RowScope scope(t, row);
        // The lambda reads `name` from the row in scope when it is first called; most rows never
        // call it.
        const RowLabel about([&] { return satelliteLabel(name.asString()); });
        const int c = code.asInteger();
        // NoLnb marks a satellite with no LNB, which is not a broken reference.
        if (lnb.asInteger() != NoLnb)
            checkReference(out, FindingKind::MissingLnb, t, c, about, lnbs, lnb.asInteger(), QStringLiteral("LNB"),
                           QStringLiteral("LNB"));
        checkKey(out, t, c, about, keyLimit);
        // The if-initialiser computes the unshowable bytes once and reports them only when there
        // are any.
        if (const QString chars = unshowableIn(name.asString()); !chars.isEmpty())
            out.push_back(nameFinding(t, c, about(), chars));
    }
    if (input_.limits)
        checkRowCount(out, code, rows, input_.limits->satellitesRead, QStringLiteral("satellites"),
                      QStringLiteral("спутников"));
    // A fresh lambda is needed because each RowLabel belonged to one row of the loop.
    checkValues(out, t, code, [&] { return satelliteLabel(name.asString()); });
    return out;
}

std::vector<ListFinding> ListChecks::CheckTransponders()
{
    std::vector<ListFinding> out;
    MemTable& t = db_.TrTable;
    const Keys satellites = codesOf(db_.satellite.code);
    const int keyLimit = input_.limits ? input_.limits->transponderKeys : 0;
    const Field &code = db_.transponder.code, &freq = db_.transponder.freq, &polar = db_.transponder.polar,
                &sat = db_.transponder.satIdx, &netName = db_.transponder.netName;
    const std::vector<RowId> rows = t.allRows();
    for (const RowId row : rows) {
        MemTable::RowScope scope(t, row);
        const RowLabel about([&] { return transponderLabel(freq.asInteger(), polar.asInteger()); });
        const int c = code.asInteger();
        // A transponder has no "no satellite" value, so any satellite index that is not an
        // existing satellite Code is reported.
        checkReference(out, FindingKind::MissingSatellite, t, c, about, satellites, sat.asInteger(), SatelliteWord,
                       SatelliteWordRu);
        // A zero frequency gets its own finding; the row itself stays in the table.
        if (freq.asInteger() == 0)
            out.push_back(
                finding(FindingKind::NoFrequency, t, c, about(),
                        QStringLiteral("a transponder without frequency is dropped when the file is read again"),
                        QStringLiteral("без частоты, пропадёт при следующем чтении файла")));
        checkKey(out, t, c, about, keyLimit);
        if (const QString chars = unshowableIn(netName.asString()); !chars.isEmpty())
            out.push_back(nameFinding(t, c, {about().en + QStringLiteral(" network name"), about().ru}, chars));
    }
    if (input_.limits)
        checkRowCount(out, code, rows, input_.limits->transpondersRead, QStringLiteral("transponders"),
                      QStringLiteral("транспондеров"));
    checkValues(out, t, code, [&] { return transponderLabel(freq.asInteger(), polar.asInteger()); });
    return out;
}

std::vector<ListFinding> ListChecks::CheckServices()
{
    std::vector<ListFinding> out;
    MemTable& t = db_.ServiceTable;
    // Transponder and satellite codes are both gathered up front, because every channel refers to
    // one of each.
    const Keys transponders = codesOf(db_.transponder.code);
    const Keys satellites = codesOf(db_.satellite.code);
    const ServiceFields& f = db_.service;
    const Field &code = f.code, &name = f.name, &typCh = f.typCh, &tp = f.tpIdx, &sat = f.satIdx, &svcId = f.svcId,
                &codePage = f.codePage;
    // (transponder, SvcId) -> name of the first channel with them
    std::unordered_map<quint64, QByteArray> firstOnTransponder;
    // Reserved for one entry per channel, the most it can hold.
    firstOnTransponder.reserve(size_t(t.totalCount()));
    // Counts typed channels per kind, indexed by the typCh value itself; it is only advanced when
    // limits are given.
    int perType[2] = {0, 0};
    // Null when the file layer gave no limits, which turns off the per-kind count.
    const FileLimits* limits = input_.limits ? &*input_.limits : nullptr;

    for (const RowId row : t.allRows()) {
        MemTable::RowScope scope(t, row);
        // The name is copied once per row and shared by the label, the duplicate map and the name
        // checks.
        const QByteArray n = name.asString();
        const RowLabel about([&] { return channelLabel(n, typCh); });
        const int c = code.asInteger();
        // A null type counts as untyped; only TvChannel and RadioChannel are accepted.
        const bool typed = !typCh.isNull() && (typCh.asInteger() == TvChannel || typCh.asInteger() == RadioChannel);
        if (!typed)
            out.push_back(finding(FindingKind::NoType, t, c, about(),
                                  QStringLiteral("neither TV nor radio, so the list cannot be saved"),
                                  QStringLiteral("не ТВ и не радио, список не сохранить")));
        checkReference(out, FindingKind::MissingTransponder, t, c, about, transponders, tp.asInteger(),
                       QStringLiteral("transponder"), QStringLiteral("транспондера"));
        checkReference(out, FindingKind::MissingSatellite, t, c, about, satellites, sat.asInteger(), SatelliteWord,
                       SatelliteWordRu);
        // The transponder code fills the high 32 bits and SvcId the low 32 bits. Transponder 5
        // with SvcId 101 gives 0x0000000500000065. Negative values keep their 32-bit pattern.
        const quint64 key = (quint64(quint32(tp.asInteger())) << 32) | quint32(svcId.asInteger());
        // try_emplace keeps the first channel's name. Any later channel with the same transponder
        // and SvcId is reported against that first name.
        const auto [first, inserted] = firstOnTransponder.try_emplace(key, n);
        if (!inserted)
            out.push_back(finding(FindingKind::DuplicateService, t, c, about(),
                                  QStringLiteral("SvcId %1 is already on this transponder as \"%2\"")
                                      .arg(svcId.asInteger())
                                      .arg(text(first->second)),
                                  QStringLiteral("SvcId %1 уже есть на этом транспондере («%2»)")
                                      .arg(svcId.asInteger())
                                      .arg(text(first->second))));
        if (const QString chars = unshowableIn(n); !chars.isEmpty())
            out.push_back(nameFinding(t, c, about(), chars));
        // A code page the file cannot hold refuses the save (a finding of its own below).
        if (input_.channelNameAfterReload && fitsField(codePage.def(), qint64(codePage.asInteger()))) {
            // The hook returns the name as it would read after a save and reload. The bytes are
            // compared as they are.
            const QByteArray after = input_.channelNameAfterReload(codePage.asInteger(), n, svcId.asInteger());
            if (after != n)
                out.push_back(finding(FindingKind::NameChanged, t, c, about(),
                                      QStringLiteral("after a save the name reads \"%1\"").arg(text(after)),
                                      QStringLiteral("после сохранения имя станет «%1»").arg(text(after))));
        }
        // Short-circuiting advances the counter only when limits are set and the channel is typed.
        // The finding fires once per kind, on the first channel past the limit: with
        // servicesPerType 65535, only the 65536th TV channel is reported.
        if (limits && typed && ++perType[typCh.asInteger()] == limits->servicesPerType + 1)
            out.push_back(finding(
                FindingKind::BeyondReader, t, c, about(),
                QStringLiteral("the file holds %1 channels of one kind at most").arg(number(limits->servicesPerType)),
                QStringLiteral("файл вмещает не больше %1 каналов одного типа").arg(number(limits->servicesPerType))));
    }
    // typCh is left out of the range check because the untyped-channel finding above already
    // covers it.
    checkValues(
        out, t, code, [&] { return channelLabel(name.asString(), typCh); }, typCh.name());
    // The timer findings join the service findings, so re-running CheckServices after a timer edit
    // also renews them.
    checkTimers(out);
    return out;
}

std::vector<ListFinding> ListChecks::CheckGroups()
{
    std::vector<ListFinding> out;
    MemTable& t = db_.GroupFavTable;
    const Field &code = db_.groupFav.code, &name = db_.groupFav.name;
    // The lambda reads the group row in scope. It is used both in the name loop and as
    // checkValues' labelOf.
    const auto label = [&] {
        const QString n = text(name.asString());
        return Label{QStringLiteral("Favourite group \"%1\"").arg(n), QStringLiteral("Группа «%1»").arg(n)};
    };
    for (const RowId row : t.allRows()) {
        MemTable::RowScope scope(t, row);
        if (const QString chars = unshowableIn(name.asString()); !chars.isEmpty())
            out.push_back(nameFinding(t, code.asInteger(), label(), chars));
    }
    checkValues(out, t, code, label);
    return out;
}

std::vector<ListFinding> ListChecks::CheckFit()
{
    // There is no finding without fit data, or when the image is no longer than the file, equal
    // lengths included.
    if (!input_.saveFit || input_.saveFit->imageBytes <= input_.saveFit->fileBytes)
        return {};
    const SaveFit& fit = *input_.saveFit;
    const qint64 over = fit.imageBytes - fit.fileBytes;
    // The finding concerns the whole list, so it names no table and carries code -1.
    return {{FindingKind::ListTooLarge,
             {},
             -1,
             QStringLiteral("The channel list no longer fits the receiver's file: %1 of %2 bytes, %3 bytes over")
                 .arg(number(fit.imageBytes), number(fit.fileBytes), number(over)),
             QStringLiteral("Список не помещается в файл приёмника: %1 из %2 байт, лишних %3")
                 .arg(number(fit.imageBytes), number(fit.fileBytes), number(over))}};
}

// Timers go with the channels: a timer is written for the channel it names, by its number.
void ListChecks::checkTimers(std::vector<ListFinding>& out)
{
    MemTable& t = db_.AlarmTable;
    // A timer's svcIdx is matched against service Codes.
    const Keys services = codesOf(db_.service.code);
    const AlarmFields& a = db_.alarm;
    // The position is 1-based and counts every timer in table order, including those that pass.
    int position = 0;
    for (const RowId row : t.allRows()) {
        MemTable::RowScope scope(t, row);
        ++position;
        if (services.contains(a.svcIdx.asInteger()))
            continue;
        // The date is written as an ISO date and the time as hours and minutes, on a 24-hour
        // clock.
        const QString when = a.sDate.asDate().toString(Qt::ISODate) + QLatin1Char(' ')
                             + a.sTime.asTime().toString(QStringLiteral("HH:mm"));
        out.push_back({FindingKind::TimerWithoutChannel, t.name(), a.code.asInteger(),
                       QStringLiteral("Timer %1 (%2): it names no channel, so it is left out of the file")
                           .arg(position)
                           .arg(when),
                       QStringLiteral("Таймер %1 (%2): канал не задан, в файл не попадёт").arg(position).arg(when)});
    }
    // Timers are named by start date and time only, since checkValues gives no position.
    checkValues(out, t, a.code, [&] {
        const QString when = a.sDate.asDate().toString(Qt::ISODate) + QLatin1Char(' ')
                             + a.sTime.asTime().toString(QStringLiteral("HH:mm"));
        return Label{QStringLiteral("Timer %1").arg(when), QStringLiteral("Таймер %1").arg(when)};
    });
}

QString ListChecks::unshowableIn(const QByteArray& name) const
{
    // Without the showable set, no name is checked and every name yields the empty string, so no
    // finding is made.
    if (!input_.showableBytes)
        return {};
    QByteArray bad;
    // Each unshowable byte is listed once, in the order of its first appearance: name bytes A, B,
    // A with both unshowable give the list A, B.
    for (const char b : name)
        if (!input_.showableBytes->test(static_cast<unsigned char>(b)) && !bad.contains(b))
            bad.append(b);
    // An empty result means the receiver shows every byte of the name.
    return bad.isEmpty() ? QString() : characterList(bad);
}

} // namespace dm::ops
