#pragma once
#include "mainwindow/settings/LanguageSettings.h"

#include <QPointer>
#include <QString>
#include <QTranslator>

#include <vector>

class QWidget;

// Switches a live window between Russian, the language its captions are written
// in, and English. On construction it notes every caption the window shows that
// the English translation knows (actions, menus, labels, check boxes, tab texts,
// panel titles, hints in empty fields); apply() then writes each of them in the
// chosen language and installs or removes the English translator, so texts made
// later through Caption::tr (messages, grid titles, step names) follow too.
// Qt's own translation (Debian package qt6-translations-l10n) comes and goes
// with the language, so file dialogs and standard buttons speak it as well.
// The window must be built with no translator installed; one window at a time.
class WindowTranslation {
public:
    explicit WindowTranslation(QWidget& window);
    ~WindowTranslation();
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    void apply(Language language);
    Language language() const { return language_; }

private:
    enum class Slot { Text, IconText, ToolTip, StatusTip, Placeholder, Title, Tab };
    struct NotedText {
        QPointer<QObject> object;
        Slot slot;
        int tab;        // Slot::Tab only
        QString source; // the Russian text
    };

    void note(QObject* object, Slot slot, const QString& text, int tab = -1);
    QString translated(const QString& source) const;
    static void write(const NotedText& caption, const QString& text);

    // Qt's own texts, and in Russian the Russian of the file layer's messages.
    void installOtherCatalogues(Language language);

    QTranslator english_;
    bool installed_ = false;
    QTranslator qt_; // Qt's own texts: dialogs, standard buttons
    bool qtInstalled_ = false;
    QTranslator fileMessages_; // the Russian of the file layer's English messages
    bool fileMessagesInstalled_ = false;
    Language language_ = Language::Russian;
    std::vector<NotedText> captions_;
};
