// The template repository's files, read as the loader reads them: the index (REPOSITORY_FUZZ_FILE
// "index"), the folder tree over two loaded parts ("tree") or one part file ("part"). What was
// read is written out again.
#include "FuzzSupport.h"

#include "drafting/irons/PrickingIronLibrary.h"
#include "exchange/repository/PartFile.h"
#include "exchange/repository/RepositoryTree.h"
#include "model/shape/KV_Path.h"
#include "platform/Guid.h"
#include "platform/JsonWriter.h"

#include <cstring>

namespace {

// The guid must be valid GUID text, since the parse result is dereferenced without a check.
std::unique_ptr<TKV_Path> fuzzPart(const char* guid)
{
    auto part = std::make_unique<TKV_Path>(-1, 0xFF000000u, 0.5f, TStrokeDash::Solid, -1);
    part->setGUID(*guidtext::parse(QLatin1String(guid)));
    return part;
}

// Two parts the tree inputs can file.
struct TKnownParts {
    TRepositoryTreeItem::TParts parts;
    QHash<QString, TKV_Path*> byGuid;
    // The parts vector owns the shapes and byGuid holds plain pointers to the same objects. The
    // pointers stay valid when the vector grows, because only the owning pointers move, not the
    // shapes.
    TKnownParts()
    {
        for (const char* guid :
             {"{11111111-2222-3333-4444-555555555555}", "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}"}) {
            parts.push_back(fuzzPart(guid));
            byGuid.insert(QLatin1String(guid), parts.back().get());
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    // REPOSITORY_FUZZ_FILE is fixed when the target is built, so one source serves three targets.
    // A value other than "index" or "tree" takes the part branch.
    if (std::strcmp(REPOSITORY_FUZZ_FILE, "index") == 0) {
        for (const QString& id : repositoryIndexIds(bytes))
            (void)isSafeRepositoryId(id);
    } else if (std::strcmp(REPOSITORY_FUZZ_FILE, "tree") == 0) {
        // Built at the first tree input and shared by the later ones. The id in unread is not in
        // byGuid, so an input can name a known part, an unread one or one in neither table.
        static TKnownParts known;
        static const QHash<QString, QString> unread{
            {QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
             QStringLiteral("{00000000-0000-0000-0000-000000000001}")}};
        TRepositoryTreeItem root(&known.parts);
        TTreeLoad load(known.byGuid, unread);
        if (readRepositoryTree(bytes, root, load, nullptr)) {
            TJsonWriter out;
            root.toJson(out);
            out.finish(false);
        }
    } else {
        static TPrickingIronLibrary irons;
        // Each input gets a new part, while the iron library is kept from one input to the next.
        auto part = fuzzPart("{99999999-8888-7777-6666-555555555555}");
        if (partfile::readInto(*part, bytes, &irons, nullptr))
            partfile::bytesOf(*part, QStringLiteral("2.4.2"));
    }
    return 0;
}
