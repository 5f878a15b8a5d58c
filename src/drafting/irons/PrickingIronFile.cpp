/*
 * Turns the library's listed groups into JSON bytes and back. Saving builds all the bytes before
 * the file is replaced; loading checks the file in stages, existence, size-limited read, parse and
 * top-level shape, and then takes the groups one by one. Each failure adds a line to the problem
 * list, which the start-up code also uses to decide whether to keep a copy of the file.
 */
#include "drafting/irons/PrickingIronFile.h"

#include "drafting/irons/PrickingIronLibrary.h"
#include "model/irons/PrickingIronJson.h"
#include "platform/AtomicFile.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"
#include "platform/Version.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// The file holds a few dozen groups; anything far larger is not one of ours.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// The problem list is optional; with null the text is dropped and loading goes on the same way.
void note(QStringList* problems, const QString& text)
{
    if (problems)
        problems->append(text);
}

} // namespace

QByteArray prickingIronFileBytes(const TPrickingIronLibrary& library)
{
    TJsonWriter out;
    out.beginObject();
    writeFileMeta(out, u"Tandrel_PrickingIronGroups", QString::fromLatin1(kAppVersion));
    out.key(u"pricking_iron_groups");
    out.beginArray();
    for (const auto& group : library.groups())
        toJsonObject(out, *group);
    out.endArray();
    out.endObject();
    return out.finish(true);
}

bool savePrickingIrons(const TPrickingIronLibrary& library, const QString& path, QString* error)
{
    return writeFileAtomically(path, prickingIronFileBytes(library), error);
}

int loadPrickingIrons(TPrickingIronLibrary& library, const QString& path, QStringList* problems)
{
    // A first run has no file, so this returns without a problem and the caller can fall back to
    // the built-in irons.
    if (!QFileInfo::exists(path))
        return 0;
    QString error;
    const std::optional<QByteArray> bytes = readFileLimited(path, kMaxFileBytes, &error);
    if (!bytes) {
        note(problems, error);
        return 0;
    }
    const std::optional<QJsonDocument> document =
        parseJsonDocument(*bytes, &error, TTextEncodings::ByByteOrderMark);
    if (!document) {
        note(problems, error);
        return 0;
    }
    // Reading the value before the isObject test is harmless: for a top-level array, object() is
    // empty and the value is undefined, so the check below rejects it.
    const QJsonValue groups = document->object().value(QLatin1String("pricking_iron_groups"));
    if (!document->isObject() || !groups.isArray()) {
        note(problems, QStringLiteral("%1 holds no \"pricking_iron_groups\" array.").arg(path));
        return 0;
    }
    int loaded = 0;
    const QJsonArray elements = groups.toArray();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        // Each element gets a fresh group, so one that fails halfway is dropped with its partial
        // contents and never reaches the library. The false marks it as not built in.
        auto group = std::make_unique<TPrickingIronGroup>(false);
        const QJsonValue element = elements.at(i);
        if (!element.isObject()) {
            // Positions count from zero. If the second of three elements is a number, the line
            // names group 1 and the other two can still load.
            note(problems,
                 QStringLiteral("Pricking-iron group %1 is not an object; skipped.").arg(i));
            continue;
        }
        if (!loadJson(*group, element.toObject(), &error)) {
            note(problems, QStringLiteral("Pricking-iron group %1 skipped: %2").arg(i).arg(error));
            continue;
        }
        library.append(std::move(group));
        ++loaded;
    }
    return loaded;
}
