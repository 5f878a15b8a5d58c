#pragma once

#include <QString>
#include <optional>

// The dash styles of a pen. The names are the ones files and settings store.
enum class TStrokeDash { Solid, Dash, Dot, DashDot, DashDotDot, Custom };

// "Solid", "Dash", "Dot", "DashDot", "DashDotDot" or "Custom".
QString strokeDashName(TStrokeDash dash);
// The dash of a stored name (exact, case-sensitive); nothing for an unknown name.
std::optional<TStrokeDash> strokeDashFromName(const QString& name);
