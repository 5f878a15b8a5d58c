#pragma once

#include <QString>
#include <vector>

// One group of a DXF file: a group code and its value, which the file holds as two lines
// (the code, then the value). An entity is a run of groups that starts with code 0.
struct TDxfGroup {
    int Code = 0;
    QString Value;

    friend bool operator==(const TDxfGroup&, const TDxfGroup&) = default;
};

// The groups of a DXF file in the order they are written.
using TDxfGroups = std::vector<TDxfGroup>;
