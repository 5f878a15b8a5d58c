#pragma once

#include <QString>
#include <QStringList>

// The first ten problem lines of a message, then "..." when there are more, one to a line.
QString shownProblemLines(const QStringList& lines);
