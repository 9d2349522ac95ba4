#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QSettings;
class QWidget;

namespace platform {

// The window's own entries in the settings file: its placement, the stored
// properties of the dockable panels and the named stored values. A missing or
// damaged entry reads as its default.
class FormStorage {
public:
    static constexpr const char* Section = "frmMain";

    struct StoredValue {
        const char* name;
        QVariant defaultValue;
    };
    // "Doc1", "Doc2", "Doc3" (false), "Doc1_X" ... "Doc3_Y" (0), in this order.
    static const std::vector<StoredValue>& storedValues();
    // The 27 stored panel properties ("TBXDockablePanel2.CurrentDock", ...) in order.
    static const QStringList& storedProperties();

    explicit FormStorage(const QString& iniPath);
    ~FormStorage();

    QString iniPath() const { return iniPath_; }

    // Stored values; unknown names read as an invalid QVariant.
    bool storedBool(const QString& name) const;
    int storedInt(const QString& name) const;
    void setStoredValue(const QString& name, const QVariant& value);

    // Panel properties; `fallback` when missing or not of the fallback's type.
    QVariant property(const QString& name, const QVariant& fallback) const;
    void setProperty(const QString& name, const QVariant& value);

    // Placement: position, size and state (normal, maximised), and the frame
    // geometry that restores it exactly; without that record the numbers serve.
    void saveWindowPlacement(const QWidget& window);
    // False (and the window untouched) when the file holds no usable placement.
    bool restoreWindowPlacement(QWidget& window) const;

    // Writes pending changes to the file; false when it could not be written.
    bool sync();

private:
    QVariant read(const QString& key) const;
    const StoredValue* storedValueDef(const QString& name) const;

    QString iniPath_;
    std::unique_ptr<QSettings> settings_;
};

} // namespace platform
