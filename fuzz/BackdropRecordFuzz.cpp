// Backdrop records of project files, with their stored image.
#include "FuzzSupport.h"

#include "model/backdrop/Backdrop.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"

#include <QJsonObject>

// Parses the input as JSON, loads an object into a fresh backdrop and, only if that succeeds,
// writes it out again.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QJsonDocument> document =
        parseJsonDocument(fuzzsupport::bytesOf(data, size), nullptr);
    // Valid JSON such as [1] stops here too, because object() on an array document would give an
    // empty object.
    if (!document || !document->isObject())
        return 0;
    TBackdrop backdrop;
    QString error;
    if (backdrop.loadJson(document->object(), &error)) {
        TJsonWriter writer;
        backdrop.ToJson(writer, &error);
    }
    return 0;
}
