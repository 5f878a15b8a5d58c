#pragma once

#include <QString>
#include <vector>

class TPrickingIronGroup;

// The "Blades:" text of the pricking-iron toolbox: blade counts separated by blanks or commas.
enum class TBladeCountsError {
    None,
    // A piece is not a whole number (an empty piece between two separators included).
    NotWholeNumber,
    // A piece is a whole number below 1.
    BelowOne
};

struct TBladeCounts {
    TBladeCountsError Error = TBladeCountsError::None;
    // Without an error: 1 first, then each count of the text in order, without repeats.
    std::vector<int> Counts;
};

// Reads the text; the first faulty piece decides the error.
TBladeCounts parseBladeCounts(const QString& text);

// The group's blade counts in list order, separated by single blanks ("1 2 5 9").
QString bladeCountsText(const TPrickingIronGroup& group);
