#pragma once

#include <QString>
#include <memory>
#include <vector>

// Pricking irons and their groups. Reading and writing them as JSON: model/PrickingIronJson.h.

// Blade letters of pricking irons, as files store them.
namespace bladetype {
inline const QString Diamond = QStringLiteral("D");
inline const QString French = QStringLiteral("F");
inline const QString Flat = QStringLiteral("L");
inline const QString Round = QStringLiteral("R");
} // namespace bladetype

// Index of a text that is no blade letter.
constexpr quint8 kNoBladeIndex = 255;

// "D" 0, "F" 1, "L" 2, "R" 3 (exact, case-sensitive); any other text kNoBladeIndex.
quint8 bladeTypeToIndex(const QString& letter);
// 0 "D", 1 "F", 2 "L", 3 "R"; any other index an empty string.
QString indexToBladeType(int index);

// One pricking iron: the blade letter, the pitch between neighbouring blades and the size and
// slant of one blade, all in millimetres and degrees. Holes refer to their iron without owning
// it; irons live for the whole run.
class TPrickingIron {
  public:
    TPrickingIron() = default;
    TPrickingIron& operator=(const TPrickingIron&) = delete;

    // An independent copy of all six fields; the caller owns it.
    std::unique_ptr<TPrickingIron> Clone() const;

    const QString& BladeType() const { return FBladeType; }
    void setBladeType(const QString& v) { FBladeType = v; }
    float Pitch() const { return FPitch; }
    void setPitch(float v) { FPitch = v; }
    float Width() const { return FWidth; }
    void setWidth(float v) { FWidth = v; }
    float Height() const { return FHeight; }
    void setHeight(float v) { FHeight = v; }
    float Angle() const { return FAngle; }
    void setAngle(float v) { FAngle = v; }
    const QString& Name() const { return FName; }
    void setName(const QString& v) { FName = v; }

  private:
    TPrickingIron(const TPrickingIron&) = default;

    QString FBladeType = bladetype::French;
    float FPitch = 4.0f;
    float FWidth = 1.0f;
    float FHeight = 2.0f;
    float FAngle = 45.0f;
    QString FName = QStringLiteral("Unknown");
};

// An iron with the blade counts in which the user owns it, and whether it is built in. The group
// owns its iron; the iron's address stays the same for the group's whole life.
class TPrickingIronGroup {
  public:
    // The default iron and the single blade count 1.
    explicit TPrickingIronGroup(bool AIsSystemGroup);
    TPrickingIronGroup(const TPrickingIronGroup&) = delete;
    TPrickingIronGroup& operator=(const TPrickingIronGroup&) = delete;

    TPrickingIron& PrickingIron() { return FPrickingIron; }
    const TPrickingIron& PrickingIron() const { return FPrickingIron; }
    bool IsSystemGroup() const { return FIsSystemGroup; }
    void setIsSystemGroup(bool v) { FIsSystemGroup = v; }

    // Blade counts without repeats; sorted only when addPrickingIron last changed them.
    const std::vector<int>& AvailableBlades() const { return FAvailableBlades; }
    // Adds a count that is not there yet and sorts the list ascending.
    void addPrickingIron(int NumOfBlades);
    // Appends a count that is not there yet, without sorting.
    void appendAvailableBlades(int NumOfBlades);
    void clearAvailableBlades() { FAvailableBlades.clear(); }

  private:
    std::vector<int> FAvailableBlades;
    TPrickingIron FPrickingIron;
    bool FIsSystemGroup;
};
