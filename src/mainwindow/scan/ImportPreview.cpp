/*
 * Turns a scan::ImportPlan into the preview text for the dialog and the name of the undo step. A
 * refusal replaces the whole preview. Otherwise the lines say whether the satellite is new or
 * already listed and give the counts of new, present, repeated and circular transponders. They
 * also list every source line that is not taken and end with a note when nothing can be added.
 */
#include "mainwindow/scan/ImportPreview.h"

#include "mainwindow/Caption.h"

#include "scantables/SourceFile.h"
#include "scantables/TransponderImport.h"

QString importPreviewText(const scan::ImportPlan& plan)
{
    const QString position = scan::positionText(plan.positionTenths);
    if (!plan.refusal.isEmpty())
        return Caption::tr("Нельзя добавить: %1").arg(plan.refusal);
    QStringList lines;
    if (plan.addsSatellite())
        lines << Caption::tr("Новый спутник «%1», позиция %2, без LNB").arg(plan.satelliteName, position);
    else
        lines << Caption::tr("Спутник уже в списке: «%1», позиция %2").arg(plan.existingName, position);
    lines << Caption::tr("Новых транспондеров: %1").arg(plan.added.size());
    // Counts transponders that match one already listed, as the text states: same polarisation,
    // frequency within 2 MHz.
    lines << Caption::tr("Уже в списке (та же поляризация, частота ±2 МГц): %1").arg(plan.alreadyThere);
    if (plan.repeatedInSource > 0)
        lines << Caption::tr("Повторяются в файле списка: %1").arg(plan.repeatedInSource);
    if (plan.circular > 0)
        lines << Caption::tr("С круговой поляризацией: %1 (L записывается как H, R как V)").arg(plan.circular);
    if (!plan.notTaken.empty()) {
        lines << Caption::tr("Не будут добавлены: %1").arg(plan.notTaken.size());
        for (const scan::ImportPlan::NotTaken& n : plan.notTaken)
            lines << Caption::tr("  строка %1: %2").arg(n.line).arg(n.why);
    }
    // Added after the counts, so a plan that adds nothing still shows what was found.
    if (!plan.canTake())
        lines << Caption::tr("Добавлять нечего.");
    return lines.join(u'\n');
}

StepName importStepName(const scan::ImportPlan& plan)
{
    // Uses the new satellite's name, or the name the list already has for it.
    const QString name = plan.addsSatellite() ? plan.satelliteName : plan.existingName;
    // With no transponders to add, the step is named after the satellite alone.
    if (plan.added.empty())
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить спутник %1")).arg(name);
    // trCount is given three forms for the count, as Russian plurals differ for 1, 3 and 5
    // transponders; the satellite name is filled in afterwards.
    return StepName::trCount(qsizetype(plan.added.size()), QT_TRANSLATE_NOOP("Caption", "добавить %1 транспондер %2"),
                             QT_TRANSLATE_NOOP("Caption", "добавить %1 транспондера %2"),
                             QT_TRANSLATE_NOOP("Caption", "добавить %1 транспондеров %2"))
        .arg(name);
}
