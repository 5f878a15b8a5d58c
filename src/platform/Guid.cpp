/*
 * Writes GUIDs in one form and checks the text's shape itself before QUuid converts it.
 */
#include "platform/Guid.h"

namespace guidtext {

QString newGuidText()
{
    return toText(QUuid::createUuid());
}

QString toText(const QUuid& id)
{
    return id.toString(QUuid::WithBraces).toUpper();
}

std::optional<QUuid> parse(const QString& text)
{
    // The length comes first, so front(), back() and the indexes below stay in range.
    if (text.size() != 38 || text.front() != u'{' || text.back() != u'}')
        return std::nullopt;
    for (qsizetype i = 1; i < 37; ++i) {
        const QChar c = text[i];
        const bool hyphenPlace = (i == 9 || i == 14 || i == 19 || i == 24);
        if (hyphenPlace) {
            if (c != u'-')
                return std::nullopt;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
            return std::nullopt;
        }
    }
    const QUuid id(text);
    // A failed conversion also gives the null id, so null is accepted only when the text spells it
    // out.
    if (id.isNull() && text != QStringLiteral("{00000000-0000-0000-0000-000000000000}"))
        return std::nullopt;
    return id;
}

bool isValid(const QString& text)
{
    return parse(text).has_value();
}

} // namespace guidtext
