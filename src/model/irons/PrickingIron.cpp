#include "model/irons/PrickingIron.h"

#include <algorithm>
#include <array>

namespace {

// Blade letters in the order of their index.
const std::array<QString, 4>& bladeLetters()
{
    static const std::array<QString, 4> letters = {bladetype::Diamond, bladetype::French,
                                                   bladetype::Flat, bladetype::Round};
    return letters;
}

} // namespace

quint8 bladeTypeToIndex(const QString& letter)
{
    const auto& letters = bladeLetters();
    const auto it = std::find(letters.begin(), letters.end(), letter);
    return it == letters.end() ? kNoBladeIndex : quint8(it - letters.begin());
}

QString indexToBladeType(int index)
{
    const auto& letters = bladeLetters();
    if (index < 0 || index >= int(letters.size()))
        return QString();
    return letters[size_t(index)];
}

std::unique_ptr<TPrickingIron> TPrickingIron::Clone() const
{
    // The copy constructor is private so that irons, which holes point at, are not copied by
    // accident; a clone is always a new object on its own.
    return std::unique_ptr<TPrickingIron>(new TPrickingIron(*this));
}

TPrickingIronGroup::TPrickingIronGroup(bool AIsSystemGroup)
    : FAvailableBlades{1}, FIsSystemGroup(AIsSystemGroup)
{
}

void TPrickingIronGroup::addPrickingIron(int NumOfBlades)
{
    if (std::find(FAvailableBlades.begin(), FAvailableBlades.end(), NumOfBlades) !=
        FAvailableBlades.end())
        return;
    FAvailableBlades.push_back(NumOfBlades);
    std::sort(FAvailableBlades.begin(), FAvailableBlades.end());
}

void TPrickingIronGroup::appendAvailableBlades(int NumOfBlades)
{
    if (std::find(FAvailableBlades.begin(), FAvailableBlades.end(), NumOfBlades) ==
        FAvailableBlades.end())
        FAvailableBlades.push_back(NumOfBlades);
}
