#pragma once

#include <QString>

// The texts of the main window's status line and of the information labels of the selection.
struct TStatusLabels {
    QString lblStatus;
    QString lblID;
    QString lblRange;
    QString lblLength;
    QString lblTotalLength;
    QString lblNumOfStitches;

    bool operator==(const TStatusLabels&) const = default;
};
