// The template repository's files: the input is written as the index, the folder tree or a part
// file (by REPOSITORY_FUZZ_FILE) beside two valid part files, and the repository is loaded from
// the folder as at start-up, then its tree and index are written out again in memory.
#include "FuzzSupport.h"

#include "drafting/irons/PrickingIronLibrary.h"
#include "exchange/repository/PartFile.h"
#include "exchange/repository/TemplateRepository.h"
#include "model/shape/KV_Path.h"
#include "platform/Guid.h"
#include "platform/JsonWriter.h"

#include <QFileInfo>

namespace {

QString repositoryFolder;

std::unique_ptr<TKV_Path> fuzzPart()
{
    return std::make_unique<TKV_Path>(-1, 0xFF000000u, 0.5f, TStrokeDash::Solid, -1);
}

void writeKnownPart(const char* guid, const char* path)
{
    auto part = fuzzPart();
    part->setGUID(*guidtext::parse(QLatin1String(guid)));
    part->setName(QStringLiteral("known"));
    TPathData data;
    data.SetData(QLatin1String(path));
    part->setData(data);
    const QByteArray bytes = partfile::bytesOf(*part, QStringLiteral("2.0.8"));
    fuzzsupport::writeScratchFile(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                  size_t(bytes.size()), partfile::fileNameOf(*part));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    writeKnownPart("{11111111-2222-3333-4444-555555555555}", "M0,0 L10,0 L10,5 Z");
    writeKnownPart("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}", "M0,0 C1,2 3,4 5,6");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        fuzzsupport::writeScratchFile(data, size, QStringLiteral(REPOSITORY_FUZZ_FILE));
    static TPrickingIronLibrary irons;
    TTemplateRepository repository(QFileInfo(path).path(), &irons, {fuzzPart, {}});
    repository.loadRepository();
    repository.loadRepositoryTree();
    repository.takeProblems();
    TJsonWriter tree;
    repository.root().toJson(tree);
    tree.finish(false);
    for (const auto& part : repository.parts())
        partfile::bytesOf(*part, QStringLiteral("2.4.2"));
    return 0;
}
