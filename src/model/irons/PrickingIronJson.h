#pragma once

#include "model/irons/PrickingIron.h"

#include <QJsonObject>
#include <QString>

class TJsonNode;
class TJsonWriter;

// Pricking irons and their groups as JSON objects of the program's files.
//
// Writing appends the object to `out`, so that it can stand alone or be the value of a member of
// a larger record: members in the order below, every number as a JSON string in the file number
// form ("4.0", "3.8499999046325684").
//
// Reading fills the record only when the whole object is a usable one; otherwise the record is
// left unchanged and the function gives false with a reason for the log, so that a caller can
// skip the record and go on.

// {"nm": name, "bt": letter, "p": pitch, "w": width, "h": height, "a": angle}
void toJsonObjectFull(TJsonWriter& out, const TPrickingIron& iron);
// {"bt": letter, "p": pitch}: the iron as a stitching hole stores it.
void toJsonObjectMinimal(TJsonWriter& out, const TPrickingIron& iron);
// {"iron": full iron object, "blades": ["1", "2", ...], "system_iron": true or false}
void toJsonObject(TJsonWriter& out, const TPrickingIronGroup& group);

// Reads a full iron object. Numbers may be JSON numbers or strings with '.'; the pitch also
// accepts ',' as the decimal separator. Refused: a missing or unreadable member, a blade letter
// other than D, F, L and R, a pitch not above 0, a negative width or height.
bool loadJson(TPrickingIron& iron, const QJsonObject& jo, QString* error = nullptr);
// Reads a group object: the iron of "iron", then appends the counts of "blades" that are not
// there yet (without sorting; a missing array adds none), then takes "system_iron" when present.
// Refused as well: a blade count that is not a whole number of 1 or more.
bool loadJson(TPrickingIronGroup& group, const QJsonObject& jo, QString* error = nullptr);

// The iron a stitching hole's record names: what its minimal object holds. The reader of a file
// looks the iron up in the library by these two values.
struct TIronRef {
    QString BladeType;
    float Pitch = 0;
};

// What a hole's record keeps of its iron, taken from the iron as it is now.
TIronRef ironRefOf(const TPrickingIron& iron);
// {"bt": letter, "p": pitch}, the same object as the iron's own minimal one.
void toJsonObjectMinimal(TJsonWriter& out, const TIronRef& iron);

// Reads a minimal iron object. Refused: a missing or unreadable member, a blade letter other than
// D, F, L and R, a pitch not above 0.
bool loadJsonMinimal(TIronRef& ref, const QJsonObject& jo, QString* error = nullptr);
// The same of an object of a TJsonTree.
bool loadJsonMinimal(TIronRef& ref, const TJsonNode& jo, QString* error = nullptr);
