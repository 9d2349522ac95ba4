#pragma once
#include <QString>

class QMimeData;

// What was dropped on the window: one ".fdu" file to open, or why it is not taken.
struct DroppedList {
    QString path;    // set when the drop is one channel list
    QString refusal; // set otherwise: the message for the user

    static DroppedList from(const QMimeData& data);
};
