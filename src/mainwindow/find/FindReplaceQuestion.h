#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// "Найти и заменить" asks what to replace with what, and where.
struct FindReplaceRequest {
    QString find;
    QString replacement;
    bool chosenOnly = false; // the chosen rows, else every channel the tab shows
};

struct FindReplaceQuestion {
    bool rowsChosen = false; // several rows are chosen, so "chosenOnly" can be offered
    // What the request would do, for the dialog to show as it is typed: how many
    // names change and the first of them ("old → new"), or why it cannot be done
    // (`refusal` non-empty).
    struct Preview {
        static constexpr int NamesShown = 5;
        int count = 0;
        QString refusal;
        QStringList firstChanges;
        QString text() const; // what the dialog shows
    };
    std::function<Preview(const FindReplaceRequest&)> preview;
};
