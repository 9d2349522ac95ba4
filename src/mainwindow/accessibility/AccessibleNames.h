#pragma once

class QMainWindow;

// Names that screen readers (and anything that drives the window through the
// desktop's accessibility interface) read out: each grid after its panel or tab,
// the boxes and numbers after their labels (their buddies), the title buttons of
// the panels. In the interface's language, so run again whenever the language changes.
namespace AccessibleNames {
void apply(QMainWindow& window);
}
