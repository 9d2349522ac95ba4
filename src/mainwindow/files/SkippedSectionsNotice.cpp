// WindowFiles: a list loaded without some of its sections says so when it opens,
// lists them in the problems panel, and asks before the first save over the
// file it came from, which would lose them for good.
#include "mainwindow/files/WindowFiles.h"

#include "mainwindow/Caption.h"
#include "mainwindow/MainWindowEnvironment.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/settings/UserSettings.h"

#include "fdu/SkippedSections.h"

#include <QFileInfo>

namespace {

QString sectionNames(const fdu::SkippedSections& sections, Language language)
{
    return fdu::skippedSectionNames(sections, language == Language::English);
}

} // namespace

void WindowFiles::noteSkippedSections()
{
    const fdu::SkippedSections sections = fdu::skippedSections(fdu_);
    damagedSource_ = sections.any() ? fdu_.FilePath : QString();
    emit skippedSectionsNoted();
    if (!sections.any())
        return;
    const int skipped = int(sections.skipped.size());
    const QString text = Caption::tr(
        "%n из %1 секций повреждены и не загружены: %2. При сохранении список будет записан без них.", nullptr,
        skipped);
    env_.dialogs->showMessage(window_, text.arg(sections.total).arg(sectionNames(sections, settings_.language())));
}

bool WindowFiles::savesOverDamagedSource() const
{
    return !damagedSource_.isEmpty() && QFileInfo(fdu_.FilePath) == QFileInfo(damagedSource_);
}

bool WindowFiles::confirmSaveOverDamaged()
{
    if (!savesOverDamagedSource())
        return true;
    const fdu::SkippedSections sections = fdu::skippedSections(fdu_);
    const QString text = Caption::tr("Этот файл загружен не полностью: %n из %1 секций повреждены (%2). "
                                     "Если записать список поверх файла, они будут потеряны. Записать?",
                                     nullptr, int(sections.skipped.size()));
    return env_.dialogs->askSaveOverDamaged(window_,
                                            text.arg(sections.total).arg(sectionNames(sections, settings_.language())));
}
