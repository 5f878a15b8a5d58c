/*
 * Writes a template part as a file of its own, named by the part's GUID, and reads such a file
 * back into a part, then links the part to an iron of the library if one is given.
 */
#include "exchange/repository/PartFile.h"

#include "drafting/irons/PrickingIronLibrary.h"
#include "model/irons/PrickingIronJson.h"
#include "model/shape/KV_Path.h"
#include "platform/Guid.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"

#include <QJsonObject>

namespace partfile {

QString fileNameOf(const TKV_Path& part)
{
    return guidtext::toText(part.GUID()) + QStringLiteral(".kvdr");
}

QByteArray bytesOf(const TKV_Path& part, const QString& version)
{
    TJsonWriter out;
    out.beginObject();
    writeFileMeta(out, u"Tandrel_Repository", version);
    out.key(u"repository");
    part.toJson(out);
    out.endObject();
    return out.finish(true);
}

bool readInto(TKV_Path& part, const QByteArray& bytes, TPrickingIronLibrary* irons, QString* error)
{
    const std::optional<QJsonDocument> document = parseJsonDocument(bytes, error);
    if (!document)
        return false;
    // If the top of the document is an array, object() gives an empty object and the lookup an
    // undefined value, so that case ends in the same error as a missing member.
    const QJsonValue record = document->object().value(QLatin1String("repository"));
    if (!record.isObject()) {
        if (error)
            *error = QStringLiteral("it holds no template part");
        return false;
    }
    // The record only names its iron; the reference is kept here until the library can resolve it.
    std::optional<TIronRef> storedIron;
    if (!part.loadJson(record.toObject(), storedIron, error))
        return false;
    if (irons) {
        const TIronRef ref = storedIron.value_or(TIronRef{});
        TPrickingIronGroup* group = irons->findPrickingIronGroup(ref.BladeType, false, ref.Pitch);
        part.setPrickingIron(group ? &group->PrickingIron()
                                   : &irons->unknownIron(ref.BladeType, ref.Pitch));
    }
    return true;
}

} // namespace partfile
