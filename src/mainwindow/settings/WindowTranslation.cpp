/*
 * Switches the window's captions between the Russian they were built with and English. The
 * constructor loads the English and file-message catalogues from resources and records every
 * caption the English catalogue knows, together with its object and slot. apply() then installs or
 * removes the translators and writes each recorded caption back, either translated or in its
 * original Russian. Qt's own catalogue is reloaded for each language, and the file-message
 * catalogue is installed only for Russian. One flag per translator lets the destructor remove
 * exactly those that were installed.
 */
#include "mainwindow/settings/WindowTranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {
constexpr const char* Context = "Caption";
const QString EnglishCatalogue = QStringLiteral(":/i18n/channel-editor_en.qm");
const QString FileMessagesCatalogue = QStringLiteral(":/i18n/channel-editor_ru.qm");
}

WindowTranslation::WindowTranslation(QWidget& window)
{
    // A missing English catalogue only warns. translated() then finds nothing, so no caption is
    // noted and switching language changes no caption.
    if (!english_.load(EnglishCatalogue))
        qWarning("The English translation is missing: %s", qPrintable(EnglishCatalogue));
    if (!fileMessages_.load(FileMessagesCatalogue))
        qWarning("The Russian file messages are missing: %s", qPrintable(FileMessagesCatalogue));

    // Panel titles first: a panel's visibility toggle takes its text from the title.
    for (auto* panel : window.findChildren<QDockWidget*>())
        note(panel, Slot::Title, panel->windowTitle());
    // Each action contributes four texts, and each is noted only if the catalogue translates it.
    for (auto* action : window.findChildren<QAction*>()) {
        note(action, Slot::Text, action->text());
        note(action, Slot::IconText, action->iconText());
        note(action, Slot::ToolTip, action->toolTip());
        note(action, Slot::StatusTip, action->statusTip());
    }
    for (auto* label : window.findChildren<QLabel*>())
        note(label, Slot::Text, label->text());
    for (auto* edit : window.findChildren<QLineEdit*>())
        note(edit, Slot::Placeholder, edit->placeholderText());
    // A tool button shows its action's text, which is noted above.
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (!qobject_cast<QToolButton*>(button))
            note(button, Slot::Text, button->text());
    // Tabs are noted by index, since a tab has no object of its own.
    for (auto* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            note(tabs, Slot::Tab, tabs->tabText(i), i);
}

WindowTranslation::~WindowTranslation()
{
    if (installed_)
        QCoreApplication::removeTranslator(&english_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (fileMessagesInstalled_)
        QCoreApplication::removeTranslator(&fileMessages_);
}

void WindowTranslation::installOtherCatalogues(Language language)
{
    // Qt's translator is removed and reloaded on every call, because the same object holds
    // whichever language was loaded last.
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    qtInstalled_ = false;
    const bool english = language == Language::English;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // A failed install leaves qtInstalled_ false, so neither the destructor nor the next call
    // removes it.
    if (qt_.load(english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_ru"), dir))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    else if (!english) // Qt speaks English without one
        qWarning("Qt's Russian translation is missing in %s (package qt6-translations-l10n)", qPrintable(dir));
    // The file-message catalogue is on only for Russian, and the flag keeps it from being
    // installed or removed twice.
    if (fileMessagesInstalled_ && english) {
        QCoreApplication::removeTranslator(&fileMessages_);
        fileMessagesInstalled_ = false;
    } else if (!fileMessagesInstalled_ && !english) {
        fileMessagesInstalled_ = QCoreApplication::installTranslator(&fileMessages_);
    }
}

void WindowTranslation::note(QObject* object, Slot slot, const QString& text, int tab)
{
    // Texts the translation does not know are not captions (file data, values, English titles).
    if (!text.isEmpty() && !translated(text).isEmpty())
        captions_.push_back({object, slot, tab, text});
}

QString WindowTranslation::translated(const QString& source) const
{
    // The lookup uses the UTF-8 bytes of the Russian source under the Caption context.
    return english_.translate(Context, source.toUtf8().constData());
}

void WindowTranslation::apply(Language language)
{
    language_ = language;
    installOtherCatalogues(language);
    const bool english = language == Language::English;
    // The English translator is added only once and removed only if it was added, so repeated
    // calls with one language change no installation.
    if (english && !installed_)
        installed_ = QCoreApplication::installTranslator(&english_);
    else if (!english && installed_) {
        QCoreApplication::removeTranslator(&english_);
        installed_ = false;
    }
    for (const NotedText& caption : captions_)
        if (caption.object)
            write(caption, english ? translated(caption.source) : caption.source);
}

void WindowTranslation::write(const NotedText& caption, const QString& text)
{
    QObject* object = caption.object;
    switch (caption.slot) {
    // The static casts rely on the constructor: Title is noted only on dock panels, Tab on tab
    // widgets, Placeholder on line edits, and the three tips on actions.
    case Slot::Title: static_cast<QWidget*>(object)->setWindowTitle(text); return;
    case Slot::Tab: static_cast<QTabWidget*>(object)->setTabText(caption.tab, text); return;
    case Slot::Text:
        // Text is noted on actions, labels and buttons, so the object's type picks the setter.
        if (auto* action = qobject_cast<QAction*>(object))
            action->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(object))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            button->setText(text);
        return;
    case Slot::Placeholder: static_cast<QLineEdit*>(object)->setPlaceholderText(text); return;
    case Slot::IconText: static_cast<QAction*>(object)->setIconText(text); return;
    case Slot::ToolTip: static_cast<QAction*>(object)->setToolTip(text); return;
    case Slot::StatusTip: static_cast<QAction*>(object)->setStatusTip(text); return;
    }
}
