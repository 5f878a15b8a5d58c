/*
 * Translates between stroke dashes and their stored names by scanning one shared table in both
 * directions, so a name written for a dash reads back as that dash.
 */
#include "platform/StrokeDash.h"

#include <array>

namespace {
struct DashName {
    TStrokeDash dash;
    const char* name;
};
constexpr std::array<DashName, 6> kDashNames{{
    {TStrokeDash::Solid, "Solid"},
    {TStrokeDash::Dash, "Dash"},
    {TStrokeDash::Dot, "Dot"},
    {TStrokeDash::DashDot, "DashDot"},
    {TStrokeDash::DashDotDot, "DashDotDot"},
    {TStrokeDash::Custom, "Custom"},
}};
} // namespace

QString strokeDashName(TStrokeDash dash)
{
    for (const auto& d : kDashNames)
        if (d.dash == dash)
            return QString::fromLatin1(d.name);
    // Only a value outside the enumeration gets here, since all six enumerators have a row.
    return QStringLiteral("Solid");
}

std::optional<TStrokeDash> strokeDashFromName(const QString& name)
{
    for (const auto& d : kDashNames)
        if (name == QLatin1String(d.name))
            return d.dash;
    return std::nullopt;
}
