#include "RepositoryFixture.h"

#include "platform/JsonWriter.h"

namespace {

using RepositoryLoad = RepositoryFixture;

TEST_F(RepositoryLoad, IndexOrderThenUnlistedFilesCaseInsensitiveAndOnce)
{
    const QString a = writePart(QStringLiteral("A"));
    const QString b = writePart(QStringLiteral("B"));
    // A file whose name differs from its id in letter case, and a copy of A under another name.
    const QString c = writePart(QStringLiteral("C"));
    QFile::rename(path(c + ".kvdr"), path(c.toLower() + ".kvdr"));
    QFile::copy(path(a + ".kvdr"), path(QStringLiteral("copy of a.kvdr")));
    write(QStringLiteral("repository_index.txt"),
          (b + "\r\n" + c + "\r\n" + b.toLower() + "\r\n../" + a + "\r\n").toLatin1());

    auto repository = open();
    QStringList loaded;
    for (const auto& part : repository->parts())
        loaded << part->Name();
    // B and C from the index (C found through the lower-case file), then the unlisted A once.
    EXPECT_EQ(loaded.mid(0, 2), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(loaded.size(), 3);
    EXPECT_EQ(loaded.count(QStringLiteral("A")), 1);
    EXPECT_EQ(names(repository->root()).size(), 3); // no tree file: all at the root
}

TEST_F(RepositoryLoad, OversizedOrGarbledIndexLeavesTheFolderListingToDecide)
{
    writePart(QStringLiteral("A"));
    write(QStringLiteral("repository_index.txt"), QByteArray(5 * 1024 * 1024, '\x01'));
    auto repository = open();
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("A")});
    EXPECT_EQ(repository->takeProblems().size(), 1);

    write(QStringLiteral("repository_index.txt"), QByteArray("\xFF\xFE{zz}\r\n\0\0\r\n"));
    auto again = open();
    EXPECT_EQ(names(again->root()), QStringList{QStringLiteral("A")});
}

TEST_F(RepositoryLoad, DamagedPartFileIsSkippedReportedAndKept)
{
    writePart(QStringLiteral("good"));
    write(QStringLiteral("{00000000-0000-0000-0000-000000000001}.kvdr"), "{\"repository\":[1");
    write(QStringLiteral("{00000000-0000-0000-0000-000000000002}.kvdr"), "{\"meta\":{}}");
    auto repository = open();
    ASSERT_EQ(repository->parts().size(), 1u);
    EXPECT_EQ(repository->takeProblems().size(), 2);
    EXPECT_TRUE(exists(QStringLiteral("{00000000-0000-0000-0000-000000000001}.kvdr")));
}

TEST_F(RepositoryLoad, TreeFilesPartsOnceAndKeepsReadableFoldersOfADamagedTree)
{
    const QString a = writePart(QStringLiteral("A"));
    const QString b = writePart(QStringLiteral("B"));
    writePart(QStringLiteral("loose"));
    // Folder F holds A (and B twice over); G holds A again; one sub-folder object lacks "id".
    const QByteArray tree = "{\"name\":\"\",\"id\":\"{R}\",\"shapes\":[],\"subTreeItems\":["
                            "{\"name\":\"F\",\"id\":\"{F}\",\"exp\":true,\"shapes\":[\"" +
                            a.toLatin1() + "\",\"" + b.toLatin1() + "\",\"" + b.toLatin1() +
                            "\",\"{gone}\"],\"subTreeItems\":[{\"name\":\"bad\",\"shapes\":[]}]},"
                            "{\"name\":\"G\",\"id\":\"{G}\",\"shapes\":[\"" +
                            a.toLatin1() + "\"],\"subTreeItems\":[]}]}\r\n";
    write(QStringLiteral("repository_tree.json"), tree);

    auto repository = open();
    TRepositoryTreeItem& root = repository->root();
    ASSERT_EQ(root.FTreeItems.size(), 2u);
    const TRepositoryTreeItem& f = *root.FTreeItems[0];
    EXPECT_EQ(f.FName, QStringLiteral("F"));
    EXPECT_TRUE(f.FIsExpanded);
    EXPECT_EQ(names(f), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(f.FTreeItems.empty());
    EXPECT_TRUE(root.FTreeItems[1]->FShapes.empty());
    EXPECT_EQ(names(root), QStringList{QStringLiteral("loose")});
    EXPECT_EQ(repository->takeProblems().size(), 1);

    // The shut-down write keeps the damaged file beside the new one.
    QString error;
    ASSERT_TRUE(repository->saveRepositoryTree(&error)) << error.toStdString();
    EXPECT_EQ(testsupport::readFile(path(QStringLiteral("repository_tree.json.damaged"))), tree);
    auto again = open();
    EXPECT_EQ(again->root().FTreeItems.size(), 2u);
    EXPECT_TRUE(again->takeProblems().isEmpty());
}

TEST_F(RepositoryLoad, UnreadableTreeKeepsACopyAndFilesEveryPartAtTheRoot)
{
    writePart(QStringLiteral("A"));
    write(QStringLiteral("repository_tree.json"), "not json");
    auto repository = open();
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("A")});
    EXPECT_EQ(repository->takeProblems().size(), 1);
    QString error;
    ASSERT_TRUE(repository->saveRepositoryTree(&error));
    EXPECT_EQ(testsupport::readFile(path(QStringLiteral("repository_tree.json.damaged"))),
              QByteArray("not json"));
}

TEST_F(RepositoryLoad, SavedFilesReadBackInOrder)
{
    auto repository = open();
    QString error;
    TKV_Path* first = repository->registerPart(makePart(QStringLiteral("first")), &error);
    repository->registerPart(makePart(QStringLiteral("second")), &error);
    auto folder = std::make_unique<TRepositoryTreeItem>(&repository->parts());
    folder->FName = QStringLiteral("Cards");
    folder->FShapes.push_back(first);
    repository->root().removeShape(first);
    repository->root().FTreeItems.push_back(std::move(folder));
    ASSERT_TRUE(repository->saveRepositoryTree(&error));

    const QByteArray index = testsupport::readFile(path(QStringLiteral("repository_index.txt")));
    EXPECT_EQ(index, (guidtext::toText(first->GUID()) + "\r\n" +
                      guidtext::toText(repository->parts()[1]->GUID()) + "\r\n")
                         .toLatin1());
    const QByteArray part = testsupport::readFile(path(partfile::fileNameOf(*first)));
    EXPECT_TRUE(part.startsWith("\xEF\xBB\xBF{\"meta\":{\"file_type\":\"Tandrel_Repository\""));
    EXPECT_TRUE(part.endsWith("}}\r\n"));

    auto again = open();
    ASSERT_EQ(again->root().FTreeItems.size(), 1u);
    EXPECT_EQ(names(*again->root().FTreeItems[0]), QStringList{QStringLiteral("first")});
    EXPECT_EQ(names(again->root()), QStringList{QStringLiteral("second")});
}

TEST_F(RepositoryLoad, RenameAndDeleteUseTheFileThePartCameFrom)
{
    const QString a = writePart(QStringLiteral("A"), QStringLiteral("old name.kvdr"));
    const QString b = writePart(QStringLiteral("B"), QStringLiteral("other.kvdr"));
    auto repository = open();
    ASSERT_EQ(repository->parts().size(), 2u);
    TKV_Path* partA = repository->root().findShapeFromPartsList(a);
    TKV_Path* partB = repository->root().findShapeFromPartsList(b);
    QString error;
    ASSERT_TRUE(repository->renamePart(*partA, QStringLiteral("A2"), &error));
    EXPECT_FALSE(exists(QStringLiteral("old name.kvdr")));
    EXPECT_TRUE(exists(a + ".kvdr"));
    repository->deletePart(partB);
    EXPECT_FALSE(exists(QStringLiteral("other.kvdr")));
    EXPECT_EQ(repository->parts().size(), 1u);
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("A2")});
}

TEST_F(RepositoryLoad, ImportCopiesOnlyNewFilesAndLoadsNewParts)
{
    QTemporaryDir other;
    auto repository = open();
    QString error;
    repository->registerPart(makePart(QStringLiteral("mine")), &error);
    {
        auto part = makePart(QStringLiteral("theirs"));
        QFile file(QDir(other.path()).filePath(partfile::fileNameOf(*part)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(partfile::bytesOf(*part, QStringLiteral("2.0.8")));
        QFile index(QDir(other.path()).filePath(QStringLiteral("repository_index.txt")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    }
    // The repository has its own index: only the part file is new.
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error), 1);
    EXPECT_EQ(names(repository->root()),
              (QStringList{QStringLiteral("mine"), QStringLiteral("theirs")}));
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error), 0);
    EXPECT_EQ(repository->parts().size(), 2u);
    EXPECT_EQ(repository->importRepositoryFolder(path(QStringLiteral("missing")), &error), -1);
}

} // namespace

#include "drafting/irons/PrickingIronLibrary.h"

namespace {

// Parts name their iron by blade letter and pitch; an iron the library lacks is one unlisted
// iron per distinct blade and pitch, kept by the library for the whole run, however often loaded.
TEST_F(RepositoryLoad, UnknownIronsAreTheLibrarysOwnOnePerIron)
{
    auto withIron = [this](const QString& name, const QByteArray& iron) {
        const auto part = makePart(name);
        QByteArray bytes = partfile::bytesOf(*part, QStringLiteral("2.0.8"));
        if (!iron.isEmpty())
            bytes.replace("\"nm\":", "\"pr\":" + iron + ",\"nm\":");
        write(partfile::fileNameOf(*part), bytes);
    };
    withIron(QStringLiteral("a"), "{\"bt\":\"F\",\"p\":\"3.85\"}");
    withIron(QStringLiteral("b"), "{\"bt\":\"F\",\"p\":\"3.85\"}");
    withIron(QStringLiteral("none"), {});
    TPrickingIronLibrary irons;
    for (int load = 0; load < 2; ++load) {
        TTemplateRepository repository(dir.path(), &irons, defaults());
        repository.loadRepository();
        ASSERT_EQ(repository.parts().size(), 3u);
        for (const auto& part : repository.parts()) {
            ASSERT_NE(part->PrickingIron(), nullptr);
            const QString expected = part->Name() == QStringLiteral("none")
                                         ? QStringLiteral("Unknown 0mm")
                                         : QStringLiteral("Unknown 3.84999990463257mm");
            EXPECT_EQ(part->PrickingIron()->Name(), expected);
            EXPECT_EQ(part->PrickingIron(), &irons.unknownIron(part->PrickingIron()->BladeType(),
                                                               part->PrickingIron()->Pitch()));
        }
    }
    EXPECT_TRUE(irons.groups().empty());
}

} // namespace
