/*
 * Fills a library with the standard irons from a local table. Each row becomes one built-in group:
 * the blade letter supplies the default size, the row supplies name, pitch and blade counts and
 * may override the width, and the finished group is appended. Row order therefore becomes list
 * order.
 */
#include "drafting/irons/BuiltInPrickingIrons.h"

#include "drafting/irons/PrickingIronLibrary.h"
#include "model/irons/BladeSizes.h"

#include <array>
#include <initializer_list>

namespace {

struct TBuiltInIron {
    const char* kindEnglish;
    const char16_t* kindJapanese;
    const QString& letter;
    float pitch;
    const char* pitchSuffix;
    // Negative: the letter's default blade width.
    float width;
    // Copying an entry does not copy these numbers, so they must be read while the table itself is
    // alive.
    std::initializer_list<int> blades;
};

} // namespace

void createDefaultPrickingIrons(TPrickingIronLibrary& library, const QString& langID)
{
    static const char16_t kDiamondJa[] = u"菱目";
    static const char16_t kFrenchJa[] = u"ヨーロッパ目";
    static const char16_t kFlatJa[] = u"平目";
    static const char16_t kRoundJa[] = u"丸目";
    // The pitch appears twice in a row, as a number and as name text, and nothing checks that they
    // agree; change both together. The tool's start-up choice looks for the diamond iron of pitch
    // 4.0, and without that row it falls back to the first group in the list.
    const std::array<TBuiltInIron, 14> irons = {{
        {"Diamond", kDiamondJa, bladetype::Diamond, 3.0f, " 3mm", 0.6f, {1, 2, 5, 10}},
        {"Diamond", kDiamondJa, bladetype::Diamond, 3.38f, " 3.38mm", 0.6f, {1, 2, 5, 10}},
        {"Diamond", kDiamondJa, bladetype::Diamond, 3.85f, " 3.85mm", -1, {1, 2, 5, 9}},
        {"Diamond", kDiamondJa, bladetype::Diamond, 4.0f, " 4mm", -1, {1, 2, 5, 9}},
        {"French", kFrenchJa, bladetype::French, 3.0f, " 3mm", -1, {1, 2, 5, 10}},
        {"French", kFrenchJa, bladetype::French, 3.38f, " 3.38mm", -1, {1, 2, 5, 10}},
        {"French", kFrenchJa, bladetype::French, 3.85f, " 3.85mm", -1, {1, 2, 5, 9}},
        {"French", kFrenchJa, bladetype::French, 4.0f, " 4mm", -1, {1, 2, 5, 9}},
        {"Flat", kFlatJa, bladetype::Flat, 3.0f, " 3mm", -1, {1, 2, 5, 10}},
        {"Flat", kFlatJa, bladetype::Flat, 4.0f, " 4mm", -1, {1, 2, 5, 9}},
        {"Flat", kFlatJa, bladetype::Flat, 5.0f, " 5mm", -1, {1, 2, 5, 9}},
        {"Round", kRoundJa, bladetype::Round, 3.0f, " 3mm", -1, {1, 2, 5, 10}},
        {"Round", kRoundJa, bladetype::Round, 4.0f, " 4mm", -1, {1, 2, 5, 9}},
        {"Round", kRoundJa, bladetype::Round, 5.0f, " 5mm", -1, {1, 2, 5, 8}},
    }};
    // The match is exact: "ja" selects the Japanese names, while a longer code such as "ja_JP"
    // gets the English ones.
    const bool japanese = langID == QLatin1String("ja");
    for (const TBuiltInIron& entry : irons) {
        auto group = std::make_unique<TPrickingIronGroup>(true);
        TPrickingIron& iron = group->PrickingIron();
        float width = 0;
        float height = 0;
        float angle = 0;
        // Height and angle come from the letter alone; a row has no field to override them.
        getDefaultBladeSize(entry.letter, width, height, angle);
        const QString kind = japanese ? QString::fromUtf16(entry.kindJapanese)
                                      : QString::fromLatin1(entry.kindEnglish);
        // The suffix brings its own leading space, so "Diamond" and " 3.38mm" give "Diamond
        // 3.38mm".
        iron.setName(kind + QLatin1String(entry.pitchSuffix));
        iron.setBladeType(entry.letter);
        iron.setPitch(entry.pitch);
        // The 3 mm diamond row sets 0.6, whereas the 4 mm row has -1 and takes the letter's width.
        // Zero would count as a real width, not as a request for the default.
        iron.setWidth(entry.width >= 0 ? entry.width : width);
        iron.setHeight(height);
        iron.setAngle(angle);
        for (const int blades : entry.blades)
            group->addPrickingIron(blades);
        // The move comes last because `iron` is reached through the group, and the local pointer
        // is empty afterwards.
        library.append(std::move(group));
    }
}
