/*
 * Keeps the main window's entries in an INI file through QSettings, with every key placed under
 * the "frmMain" section. Values are written as given but read back leniently. Booleans and
 * integers are parsed from their text, and an entry that fails to parse falls back to its declared
 * default or to the caller's fallback. Window placement is saved twice, as plain numbers and as a
 * base64 saveGeometry record. Restoring prefers the record once it passes a sanity check and
 * otherwise uses the numbers.
 */
#include "mainwindow/platform/FormStorage.h"

#include <QDataStream>
#include <QRect>
#include <QSettings>
#include <QWidget>

namespace platform {
namespace {

// Bound on coordinates and sizes, used both in the frame-record check and in the numeric fallback;
// anything beyond it counts as damaged.
constexpr int MaxCoordinate = 100000;
constexpr quint32 FrameRecordMagic = 0x1D9D0CB; // first word of a saveGeometry record

QString keyOf(const QString& name)
{
    // For example, keyOf("Doc1_X") gives "frmMain/Doc1_X", which QSettings writes as Doc1_X under
    // [frmMain].
    return QLatin1String(FormStorage::Section) + u'/' + name;
}

bool parseBool(const QVariant& v, bool* ok)
{
    // Case and surrounding spaces are ignored, so " TRUE " is true; ok is set only for true, 1,
    // false or 0, and "yes" gives ok false and a false result.
    const QString t = v.toString().trimmed().toLower();
    *ok = t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("false")
          || t == QLatin1String("0");
    return t == QLatin1String("true") || t == QLatin1String("1");
}

int parseInt(const QVariant& v, bool* ok)
{
    // A missing entry converts to an empty string, so toInt reports ok false.
    return v.toString().trimmed().toInt(ok);
}

// The frame record as QWidget::saveGeometry wrote it, or empty when the entry is
// damaged: restoreGeometry itself takes a cut record and sizes the window from zeros.
QByteArray frameGeometry(const QVariant& entry)
{
    const auto decoded = QByteArray::fromBase64Encoding(entry.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Any base64 error aborts decoding and leaves the optional empty.
    if (!decoded)
        return {};
    QDataStream stream(*decoded);
    stream.setVersion(QDataStream::Qt_4_0); // the version saveGeometry writes with
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame, normal;
    // A cut record makes the stream read past its end, and the status check below rejects that.
    stream >> magic >> major >> minor >> frame >> normal;
    const auto sane = [](const QRect& r) {
        return r.width() > 0 && r.height() > 0 && qAbs(r.x()) <= MaxCoordinate && qAbs(r.y()) <= MaxCoordinate
               && r.width() <= MaxCoordinate && r.height() <= MaxCoordinate;
    };
    // Both rectangles must be non-empty and within MaxCoordinate; a width of 0 or an x of 200000
    // discards the whole record.
    if (stream.status() != QDataStream::Ok || magic != FrameRecordMagic || !sane(frame) || !sane(normal))
        return {};
    return *decoded;
}

} // namespace

const std::vector<FormStorage::StoredValue>& FormStorage::storedValues()
{
    static const std::vector<StoredValue> values = {
        {"Doc1", false}, {"Doc2", false}, {"Doc3", false}, {"Doc1_X", 0}, {"Doc1_Y", 0},
        {"Doc2_X", 0},   {"Doc2_Y", 0},   {"Doc3_X", 0},   {"Doc3_Y", 0},
    };
    return values;
}

const QStringList& FormStorage::storedProperties()
{
    // Built once on first use: 3 CurrentDock entries, 4 properties for panels 1, 2, 4 (12),
    // DockedWidth for 4, 2, 1 (3), then 3 properties for 1, 2, 4 (9), making 27 in all.
    static const QStringList properties = [] {
        QStringList list = {"TBXDockablePanel2.CurrentDock", "TBXDockablePanel1.CurrentDock",
                            "TBXDockablePanel4.CurrentDock"};
        const auto forPanels = [&list](const char* property, std::initializer_list<int> panels) {
            for (int p : panels)
                list << QStringLiteral("TBXDockablePanel%1.%2").arg(p).arg(QLatin1String(property));
        };
        for (const char* p : {"Visible", "DockPos", "FloatingWidth", "FloatingHeight"})
            forPanels(p, {1, 2, 4});
        forPanels("DockedWidth", {4, 2, 1});
        for (const char* p : {"DockedHeight", "SplitHeight", "SplitWidth"})
            forPanels(p, {1, 2, 4});
        return list;
    }();
    return properties;
}

FormStorage::FormStorage(const QString& iniPath)
    : iniPath_(iniPath), settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

FormStorage::~FormStorage() = default;

QVariant FormStorage::read(const QString& key) const
{
    return settings_->value(keyOf(key));
}

const FormStorage::StoredValue* FormStorage::storedValueDef(const QString& name) const
{
    for (const StoredValue& v : storedValues())
        if (name == QLatin1String(v.name))
            return &v;
    return nullptr;
}

bool FormStorage::storedBool(const QString& name) const
{
    const StoredValue* def = storedValueDef(name);
    bool ok = false;
    const bool v = parseBool(read(name), &ok);
    // A missing or unparsable entry takes the declared default; a name that is not declared reads
    // as false.
    return ok ? v : (def && def->defaultValue.toBool());
}

int FormStorage::storedInt(const QString& name) const
{
    const StoredValue* def = storedValueDef(name);
    bool ok = false;
    const int v = parseInt(read(name), &ok);
    // Same rule for integers; an undeclared name reads as 0.
    return ok ? v : (def ? def->defaultValue.toInt() : 0);
}

void FormStorage::setStoredValue(const QString& name, const QVariant& value)
{
    settings_->setValue(keyOf(name), value);
}

QVariant FormStorage::property(const QString& name, const QVariant& fallback) const
{
    const QVariant raw = read(name);
    if (!raw.isValid())
        return fallback;
    bool ok = false;
    QVariant v;
    // The fallback's type decides how the raw entry is read: Bool and Int are parsed from text,
    // QString needs a stored string, and any other type takes the raw value unchanged.
    switch (fallback.typeId()) {
    case QMetaType::Bool: v = parseBool(raw, &ok); break;
    case QMetaType::Int: v = parseInt(raw, &ok); break;
    case QMetaType::QString:
        v = raw.toString();
        // A value that QSettings hands back as another type yields the fallback, even though
        // toString could have converted it.
        ok = raw.typeId() == QMetaType::QString;
        break;
    default:
        v = raw;
        ok = true;
        break;
    }
    return ok ? v : fallback;
}

void FormStorage::setProperty(const QString& name, const QVariant& value)
{
    settings_->setValue(keyOf(name), value);
}

void FormStorage::saveWindowPlacement(const QWidget& window)
{
    // For a maximised window normalGeometry holds the size it returns to; when that is invalid,
    // the current geometry is saved instead.
    const QRect r = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    settings_->setValue(keyOf(QStringLiteral("Left")), r.x());
    settings_->setValue(keyOf(QStringLiteral("Top")), r.y());
    settings_->setValue(keyOf(QStringLiteral("Width")), r.width());
    settings_->setValue(keyOf(QStringLiteral("Height")), r.height());
    settings_->setValue(keyOf(QStringLiteral("State")),
                        window.isMaximized() ? QStringLiteral("Maximized") : QStringLiteral("Normal"));
    // The numbers above describe the client area; the frame's own record puts the
    // window back exactly where the window manager had it.
    settings_->setValue(keyOf(QStringLiteral("Geometry")), QString::fromLatin1(window.saveGeometry().toBase64()));
}

bool FormStorage::restoreWindowPlacement(QWidget& window) const
{
    // The frame record is tried first; when it is missing, damaged or refused by restoreGeometry,
    // the plain numbers are used.
    const QByteArray frame = frameGeometry(read(QStringLiteral("Geometry")));
    if (!frame.isEmpty() && window.restoreGeometry(frame))
        return true;
    int v[4];
    const char* keys[4] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parseInt(read(QLatin1String(keys[i])), &ok);
        // All four numbers are checked before the window is touched, so a bad entry never leaves
        // the window half moved.
        if (!ok || qAbs(v[i]) > MaxCoordinate)
            return false;
    }
    if (v[2] <= 0 || v[3] <= 0)
        return false;
    window.move(v[0], v[1]);
    window.resize(v[2], v[3]);
    if (read(QStringLiteral("State")).toString() == QLatin1String("Maximized"))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

bool FormStorage::sync()
{
    settings_->sync();
    // The status after sync tells whether the file could be written.
    return settings_->status() == QSettings::NoError;
}

} // namespace platform
