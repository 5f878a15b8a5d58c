#pragma once

#include <QString>
#include <QUuid>
#include <optional>

// GUIDs as files store them: 38 characters, braced, upper-case hexadecimal, 8-4-4-4-12.
namespace guidtext {

QString newGuidText();
QString toText(const QUuid& id);
// Strict parse of the stored form (braces, hyphens, 32 hexadecimal digits of either case);
// nothing for any other text.
std::optional<QUuid> parse(const QString& text);
bool isValid(const QString& text);

} // namespace guidtext
