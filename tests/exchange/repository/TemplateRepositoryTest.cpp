/*
 * Checks how a folder of part files, an index and a folder tree is loaded, saved, changed and
 * imported, using real files. The index sets the order of the parts and the tree sorts them into
 * folders by id; parts the tree does not mention land at the root. A typical test writes files by
 * hand, opens a repository, and compares its parts, tree and reported problems with what is
 * expected. Many then save and open a second repository on the same folder, since only that shows
 * what reached the disk.
 */
#include "RepositoryFixture.h"

#include "platform/AtomicFile.h"
#include "platform/JsonWriter.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using RepositoryLoad = RepositoryFixture;

// Ids in the index are matched to files without regard to letter case, and a GUID is loaded once
// however many lines or files carry it.
TEST_F(RepositoryLoad, IndexOrderThenUnlistedFilesCaseInsensitiveAndOnce)
{
    const QString a = writePart(QStringLiteral("A"));
    const QString b = writePart(QStringLiteral("B"));
    // A file whose name differs from its id in letter case, and a copy of A under another name.
    const QString c = writePart(QStringLiteral("C"));
    QFile::rename(path(c + ".kvdr"), path(c.toLower() + ".kvdr"));
    QFile::copy(path(a + ".kvdr"), path(QStringLiteral("copy of a.kvdr")));
    // Four lines: B, C, B again in lower case, and A's id behind "../". The repeat of B must not
    // add a part.
    write(QStringLiteral("repository_index.txt"),
          (b + "\r\n" + c + "\r\n" + b.toLower() + "\r\n../" + a + "\r\n").toLatin1());

    auto repository = open();
    QStringList loaded;
    for (const auto& part : repository->parts())
        loaded << part->Name();
    // B and C from the index (C found through the lower-case file), then the unlisted A once.
    EXPECT_EQ(loaded.mid(0, 2), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(loaded.size(), 3);
    // Two files hold A's GUID, its own and the copy, so a count of one shows that the second was
    // dropped.
    EXPECT_EQ(loaded.count(QStringLiteral("A")), 1);
    EXPECT_EQ(names(repository->root()).size(), 3); // no tree file: all at the root
}

// An index that gives no usable ids must not hide parts: the files in the folder are found without
// it.
TEST_F(RepositoryLoad, OversizedOrGarbledIndexLeavesTheFolderListingToDecide)
{
    writePart(QStringLiteral("A"));
    write(QStringLiteral("repository_index.txt"), QByteArray(5 * 1024 * 1024, '\x01'));
    auto repository = open();
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("A")});
    EXPECT_EQ(repository->takeProblems().size(), 1);

    // Opening for writing truncates the file, so nothing of the 5 MiB index remains under these
    // few bytes.
    write(QStringLiteral("repository_index.txt"), QByteArray("\xFF\xFE{zz}\r\n\0\0\r\n"));
    auto again = open();
    EXPECT_EQ(names(again->root()), QStringList{QStringLiteral("A")});
}

TEST_F(RepositoryLoad, DamagedPartFileIsSkippedReportedAndKept)
{
    writePart(QStringLiteral("good"));
    // Two kinds of damage: this file is JSON cut off in the middle, the next is well-formed JSON
    // without a "repository" entry. Each is reported on its own, hence two problems beside the one
    // good part.
    write(QStringLiteral("{00000000-0000-0000-0000-000000000001}.kvdr"), "{\"repository\":[1");
    write(QStringLiteral("{00000000-0000-0000-0000-000000000002}.kvdr"), "{\"meta\":{}}");
    auto repository = open();
    ASSERT_EQ(repository->parts().size(), 1u);
    EXPECT_EQ(repository->takeProblems().size(), 2);
    EXPECT_TRUE(exists(QStringLiteral("{00000000-0000-0000-0000-000000000001}.kvdr")));
}

// Damage inside a tree that still parses costs only the entries concerned; the other folders keep
// their names, state and parts.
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
    // F lists A, B, B and "{gone}". The second B is dropped as a repeat, and "{gone}" has no part
    // to show.
    EXPECT_EQ(names(f), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(f.FTreeItems.empty());
    // G asked for A too, but F comes first in the file and keeps it, so G stays as an empty
    // folder.
    EXPECT_TRUE(root.FTreeItems[1]->FShapes.empty());
    // No folder lists this part, so it falls to the root.
    EXPECT_EQ(names(root), QStringList{QStringLiteral("loose")});
    // The tree has several faults, yet they are told as one problem for the whole file.
    EXPECT_EQ(repository->takeProblems().size(), 1);

    // The shut-down write keeps the damaged file beside the new one.
    QString error;
    ASSERT_TRUE(repository->saveRepositoryTree(&error)) << error.toStdString();
    EXPECT_EQ(testsupport::readFile(path(QStringLiteral("repository_tree.json.damaged"))), tree);
    auto again = open();
    // Both folders survive the rewrite, including the empty G, and the mended file loads without a
    // complaint.
    EXPECT_EQ(again->root().FTreeItems.size(), 2u);
    EXPECT_TRUE(again->takeProblems().isEmpty());
}

// A tree that files a part twice, or gives two folders one id, is damaged: the part stays in its
// first place and the second folder gets an id of its own, the user is told, and the file is
// kept as a copy before the shut-down writes the mended tree.
TEST_F(RepositoryLoad, RepeatedIdsInTheTreeAreToldAndTheFileKept)
{
    const QByteArray a = writePart(QStringLiteral("A")).toLatin1();
    const QByteArray u = "{00000000-0000-0000-0000-0000000000AA}";
    // The file exists but is cut short, so this id belongs to a part that cannot be read. One case
    // below files such an id twice.
    write(u + ".kvdr", "{\"repository\":[1");
    const auto folder = [](const char* name, const char* id, const QByteArray& shapes) {
        return "{\"name\":\"" + QByteArray(name) + "\",\"id\":\"" + id + "\",\"shapes\":[" +
               shapes + "],\"subTreeItems\":[]}";
    };
    // The root's id is fixed as {R}, which lets the last case clash with it by naming a folder
    // {R}.
    const auto tree = [](const QByteArray& rootShapes, const QByteArray& folders) {
        return "{\"name\":\"\",\"id\":\"{R}\",\"shapes\":[" + rootShapes + "],\"subTreeItems\":[" +
               folders + "]}";
    };
    const QByteArray q = "\"" + a + "\"";
    const QByteArray qu = "\"" + u + "\"";
    // `told` is a piece of the expected message, and `atRoot` the parts the root must show after
    // loading.
    struct TCase {
        const char* name;
        QByteArray bytes;
        const char* told;
        QStringList atRoot;
    };
    // Only the first case leaves A at the root: the root's own list comes before its folders, so
    // the root is A's first place and F loses it. In the other cases A is listed by folders alone.
    // The unread part listed at the root shows no name there, so that case expects an empty root
    // as well.
    const TCase cases[] = {
        {"at the root and in a folder",
         tree(q, folder("F", "{F}", q)),
         "1 template(s) were filed more than once",
         {"A"}},
        {"twice in one folder",
         tree({}, folder("F", "{F}", q + "," + q)),
         "1 template(s) were filed more than once",
         {}},
        {"in two folders",
         tree({}, folder("F", "{F}", q) + "," + folder("G", "{G}", q)),
         "1 template(s) were filed more than once",
         {}},
        {"an unread part twice",
         tree(qu, folder("F", "{F}", qu + "," + q)),
         "1 template(s) were filed more than once",
         {}},
        {"two folders of one id",
         tree({}, folder("F", "{F}", q) + "," + folder("G", "{F}", {})),
         "1 folder(s) had the id of another folder",
         {}},
        {"a folder of the root's id",
         tree({}, folder("F", "{R}", q)),
         "1 folder(s) had the id of another folder",
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by the previous case would otherwise be there already, and could be taken
        // for this one's.
        QFile::remove(path(QStringLiteral("repository_tree.json.damaged")));
        write(QStringLiteral("repository_tree.json"), c.bytes);
        auto repository = open();
        EXPECT_EQ(names(repository->root()), c.atRoot);
        // The cut-short part file is reported in every case as well, so the problems are joined
        // and searched instead of being compared as a whole.
        const QString problems = repository->takeProblems().join(u'\n');
        EXPECT_TRUE(problems.contains(QLatin1String(c.told))) << problems.toStdString();
        EXPECT_TRUE(problems.contains(
            QStringLiteral("A copy of the file is kept as repository_tree.json.damaged.")))
            << problems.toStdString();
        QStringList ids{repository->root().FID};
        for (const auto& sub : repository->root().FTreeItems)
            ids << sub->FID;
        // A set drops equal values, so the sizes agree only if the root and its direct folders all
        // have different ids.
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        QString error;
        ASSERT_TRUE(repository->saveRepositoryTree(&error)) << error.toStdString();
        EXPECT_EQ(testsupport::readFile(path(QStringLiteral("repository_tree.json.damaged"))),
                  c.bytes);
        // The cut-short part file is still there and still reported, so only messages that speak
        // of the folder tree count here.
        EXPECT_TRUE(open()->takeProblems().filter(QStringLiteral("folder tree")).isEmpty());
    }
}

// When nothing in the tree file parses there are no folders to rescue, so the part goes to the
// root, and the old bytes live on only in the copy.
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

// Saves a small tree, checks the exact bytes of the index and of a part file, then loads
// everything again.
TEST_F(RepositoryLoad, SavedFilesReadBackInOrder)
{
    auto repository = open();
    QString error;
    // The repository takes over the part; the pointer returned is only a view of it, used below to
    // file it in a folder.
    TKV_Path* first = repository->registerPart(makePart(QStringLiteral("first")), &error);
    repository->registerPart(makePart(QStringLiteral("second")), &error);
    auto folder = std::make_unique<TRepositoryTreeItem>(&repository->parts());
    folder->FName = QStringLiteral("Cards");
    folder->FShapes.push_back(first);
    // Registering put the part at the root. It has to leave there once the folder holds it, or the
    // saved tree would file it twice, which a load reports as damage.
    repository->root().removeShape(first);
    repository->root().FTreeItems.push_back(std::move(folder));
    ASSERT_TRUE(repository->saveRepositoryTree(&error));

    const QByteArray index = testsupport::readFile(path(QStringLiteral("repository_index.txt")));
    // One GUID to a line, each line ended by CR LF, in the order of parts(). Moving `first` into a
    // folder does not change its place in the index.
    EXPECT_EQ(index, (guidtext::toText(first->GUID()) + "\r\n" +
                      guidtext::toText(repository->parts()[1]->GUID()) + "\r\n")
                         .toLatin1());
    const QByteArray part = testsupport::readFile(path(partfile::fileNameOf(*first)));
    // A part file opens with the UTF-8 byte order mark, directly followed by the "meta" object.
    EXPECT_TRUE(part.startsWith("\xEF\xBB\xBF{\"meta\":{\"file_type\":\"Tandrel_Repository\""));
    EXPECT_TRUE(part.endsWith("}}\r\n"));

    auto again = open();
    ASSERT_EQ(again->root().FTreeItems.size(), 1u);
    EXPECT_EQ(names(*again->root().FTreeItems[0]), QStringList{QStringLiteral("first")});
    EXPECT_EQ(names(again->root()), QStringList{QStringLiteral("second")});
}

// Both parts lie in files not named after their GUIDs, so a file name worked out from the GUID
// alone would miss them.
TEST_F(RepositoryLoad, RenameAndDeleteUseTheFileThePartCameFrom)
{
    const QString a = writePart(QStringLiteral("A"), QStringLiteral("old name.kvdr"));
    const QString b = writePart(QStringLiteral("B"), QStringLiteral("other.kvdr"));
    auto repository = open();
    ASSERT_EQ(repository->parts().size(), 2u);
    TKV_Path* partA = repository->root().findShapeFromPartsList(a);
    TKV_Path* partB = repository->root().findShapeFromPartsList(b);
    QString error;
    // Renaming writes the part under its GUID's name and takes the old file away. If the old file
    // stayed, the folder would hold the same part twice.
    ASSERT_TRUE(repository->renamePart(*partA, QStringLiteral("A2"), &error));
    EXPECT_FALSE(exists(QStringLiteral("old name.kvdr")));
    EXPECT_TRUE(exists(a + ".kvdr"));
    EXPECT_TRUE(repository->deletePart(partB, nullptr));
    EXPECT_FALSE(exists(QStringLiteral("other.kvdr")));
    EXPECT_EQ(repository->parts().size(), 1u);
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("A2")});
}

// The result of an import is the number of parts added: 1 for a new part, 0 when there is nothing
// new, and -1 when the folder does not exist.
TEST_F(RepositoryLoad, ImportCopiesOnlyNewFilesAndLoadsNewParts)
{
    QTemporaryDir other;
    auto repository = open();
    QString error;
    repository->registerPart(makePart(QStringLiteral("mine")), &error);
    {
        auto part = makePart(QStringLiteral("theirs"));
        // Both files are closed when the block ends, which also writes out buffered bytes; the
        // import below therefore finds them complete.
        QFile file(QDir(other.path()).filePath(partfile::fileNameOf(*part)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(partfile::bytesOf(*part, QStringLiteral("2.0.8")));
        QFile index(QDir(other.path()).filePath(QStringLiteral("repository_index.txt")));
        // Opening for writing is enough to create the file; it stays empty.
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    }
    // The repository has its own index: only the part file is new.
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error), 1);
    EXPECT_EQ(names(repository->root()),
              (QStringList{QStringLiteral("mine"), QStringLiteral("theirs")}));
    // The same folder again: its part is already in the repository, so nothing is added and the
    // count stays at two.
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error), 0);
    EXPECT_EQ(repository->parts().size(), 2u);
    EXPECT_EQ(repository->importRepositoryFolder(path(QStringLiteral("missing")), &error), -1);
}

// A part file whose id or GUID is that of a part the repository holds (the user's own part under
// another file name) adds nothing: it is not counted, its copy is taken out again, so that it
// cannot bring the part back after a delete, and it is named with the part it would have been.
TEST_F(RepositoryLoad, ImportOfAPartHeldAlreadyIsNamedAndNotCounted)
{
    // The two parts cover both directions. "mine" has a file named by its GUID and is offered
    // under another name; "own file" has a file of its own naming and is offered under its GUID's
    // name. In neither case does the offered file name exist in the repository.
    const QString mine = writePart(QStringLiteral("mine"));
    const QString ownFile = writePart(QStringLiteral("own file"), QStringLiteral("own.kvdr"));
    auto repository = open();
    QTemporaryDir other;
    const auto copyTo = [&other](const QString& from, const QString& name) {
        ASSERT_TRUE(QFile::copy(from, QDir(other.path()).filePath(name)));
    };
    copyTo(path(mine + ".kvdr"), QStringLiteral("mine saved again.kvdr"));
    copyTo(path(QStringLiteral("own.kvdr")), ownFile + ".kvdr");
    QString error;
    TTemplateRepository::TImportSkips skips;
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error, &skips), 0);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    using TNamed = std::pair<QString, QString>;
    // Sorted because the order in which a folder is listed is not part of what is checked.
    std::vector<TNamed> held = skips.alreadyHeld;
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<TNamed>{{QStringLiteral("mine saved again.kvdr"), "mine"},
                                         {ownFile + ".kvdr", "own file"}}));
    EXPECT_FALSE(exists(QStringLiteral("mine saved again.kvdr")));
    EXPECT_FALSE(exists(ownFile + ".kvdr"));
    EXPECT_EQ(repository->parts().size(), 2u);

    // Beside a new part, only the new part counts.
    const auto part = makePart(QStringLiteral("theirs"));
    ASSERT_TRUE(writeFileAtomically(QDir(other.path()).filePath(partfile::fileNameOf(*part)),
                                    partfile::bytesOf(*part, QStringLiteral("2.0.8")), nullptr));
    // Cleared so that the entries counted below come from this import alone.
    skips = {};
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error, &skips), 1);
    EXPECT_EQ(skips.alreadyHeld.size(), 2u);
    EXPECT_EQ(names(repository->root()).count(QStringLiteral("theirs")), 1);
    // Deleting the part leaves no file that brings it back.
    ASSERT_TRUE(repository->deletePart(repository->root().findShapeFromPartsList(mine), nullptr));
    auto again = open();
    // Three parts were held before the delete, so "own file" and "theirs" remain. A leftover copy
    // of "mine" would show up here as a third.
    EXPECT_EQ(again->parts().size(), 2u);
    EXPECT_TRUE(again->root().findShapeFromPartsList(mine) == nullptr);
}

// A damaged tree file is kept as a copy of its bytes before anything writes over it; when no copy
// can be made the user is told and the file stays as it is at shut-down, so the folders in it are
// never replaced by a flat tree. A pipe or a device is never opened.
TEST_F(RepositoryLoad, DamagedTreeIsKeptAsACopyOrElseNotWrittenOver)
{
    const QString a = writePart(QStringLiteral("A"));
    const QString tree = path(QStringLiteral("repository_tree.json"));
    // The text stops inside the "pad" string. Used alone it is broken JSON; with filler and the
    // closing quote and brace it becomes a valid but very large tree. In both forms folder F lists
    // A, so finding A at the root shows that the tree was not used.
    const QByteArray folders = "{\"name\":\"\",\"id\":\"{R}\",\"shapes\":[],\"subTreeItems\":[{"
                               "\"name\":\"F\",\"id\":\"{F}\",\"shapes\":[\"" +
                               a.toLatin1() + "\"],\"subTreeItems\":[]}],\"pad\":\"";
    // A valid tree over the read limit (32 MiB).
    const QByteArray large = folders + QByteArray(33 * 1024 * 1024, 'x') + "\"}\r\n";
    // `make` puts the case's entry at the tree's path, and `copied` says whether a copy of it is
    // expected.
    struct TCase {
        const char* name;
        std::function<void()> make;
        bool copied;
    };
    const TCase cases[] = {
        {"over the read limit", [&] { write(QStringLiteral("repository_tree.json"), large); },
         true},
        {"not JSON", [&] { write(QStringLiteral("repository_tree.json"), folders); }, true},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link("/dev/zero", tree)); }, false},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(tree).constData(), 0600), 0); },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a link takes away the link itself and not its target, so /dev/zero is
        // untouched.
        for (const QString& name : {QStringLiteral("repository_tree.json"),
                                    QStringLiteral("repository_tree.json.damaged")})
            QFile::remove(path(name));
        c.make();
        const QFileInfo before(tree);
        // Only a regular file is read here. Reading /dev/zero would not end, and opening the pipe
        // would wait for a writer.
        const QByteArray bytes = before.isFile() ? testsupport::readFile(tree) : QByteArray();
        auto repository = open();
        EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("A")});
        const QStringList problems = repository->takeProblems();
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains(c.copied ? "A copy of the file is kept as "
                                                    "repository_tree.json.damaged."
                                                  : "No copy of the file could be made"))
            << problems[0].toStdString();
        QString error;
        // Saving reports success even in the cases where the entry is left as it was.
        ASSERT_TRUE(repository->saveRepositoryTree(&error)) << error.toStdString();
        if (c.copied) {
            EXPECT_EQ(testsupport::readFile(tree + ".damaged"), bytes);
            // The copy is made, so the save was free to replace the tree, and the new file loads
            // without a problem.
            EXPECT_TRUE(open()->takeProblems().isEmpty());
        } else {
            EXPECT_FALSE(exists(QStringLiteral("repository_tree.json.damaged")));
            // The entry must be of the same kind as before: still a link in one case, still no
            // link in the other. The next check rules out that a regular file was written in its
            // place.
            EXPECT_EQ(QFileInfo(tree).isSymLink(), before.isSymLink());
            EXPECT_FALSE(QFileInfo(tree).isFile());
        }
    }
}

// Only regular files are read or copied: a pipe would hold the start or the import for ever, a
// link to a device would be read or copied without end.
TEST_F(RepositoryLoad, FolderScansTakeOnlyRegularFiles)
{
    QTemporaryDir other;
    // Makes three entries with the part file ending: a pipe, a link to that pipe, and a link to an
    // endless device. The links matter because following them leads to something that is no
    // regular file.
    const auto special = [](const QString& folder, const QString& stem) {
        const QDir in(folder);
        ASSERT_EQ(::mkfifo(QFile::encodeName(in.filePath(stem + ".kvdr")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(in.filePath(stem + ".kvdr"), in.filePath(stem + " link.kvdr")));
        ASSERT_TRUE(QFile::link("/dev/zero", in.filePath(stem + " zero.kvdr")));
    };
    writePart(QStringLiteral("A"));
    // This stem has the form of a GUID, as a part file's name normally does; the import below uses
    // a plain word instead.
    special(dir.path(), QStringLiteral("{00000000-0000-0000-0000-00000000000F}"));
    auto repository = open();
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("A")});
    // The part file that is a pipe is refused unopened, and the user is told why.
    EXPECT_TRUE(repository->takeProblems().join(u'\n').contains(
        QStringLiteral("it is not a file but a folder, a pipe or a device")));

    special(other.path(), QStringLiteral("theirs"));
    const QString index = QDir(other.path()).filePath(QStringLiteral("repository_index.txt"));
    // The index is copied by an import as well as the part files, so it gets the same trial. It
    // must not appear in the repository afterwards.
    ASSERT_EQ(::mkfifo(QFile::encodeName(index).constData(), 0600), 0);
    const auto part = makePart(QStringLiteral("B"));
    ASSERT_TRUE(writeFileAtomically(QDir(other.path()).filePath(partfile::fileNameOf(*part)),
                                    partfile::bytesOf(*part, QStringLiteral("2.0.8")), nullptr));
    QString error;
    // B is the only regular file among five entries, so a count of one means that the other four
    // were passed over.
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error), 1);
    EXPECT_EQ(names(repository->root()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_FALSE(exists(QStringLiteral("repository_index.txt")));
}

// A part file without "guid" reads as a new part each time; the file it came from still makes it
// the same part, so an import (which loads the folder again) does not add it twice.
TEST_F(RepositoryLoad, APartIsRecognisedByItsFileAsWell)
{
    QByteArray bytes = partfile::bytesOf(*makePart(QStringLiteral("no guid")), "2.0.8");
    // The comma after the value goes as well, so that the rest remains valid JSON.
    bytes = QString::fromUtf8(bytes)
                .remove(QRegularExpression(QStringLiteral("\"guid\":\"[^\"]*\",")))
                .toUtf8();
    // If the pattern ever stopped matching the written form, the part would keep its GUID and the
    // checks below would pass without testing anything.
    ASSERT_FALSE(bytes.contains("\"guid\""));
    write(QStringLiteral("no guid.kvdr"), bytes);
    writePart(QStringLiteral("A"));
    auto repository = open();
    ASSERT_EQ(repository->parts().size(), 2u);

    QTemporaryDir other;
    const auto part = makePart(QStringLiteral("B"));
    ASSERT_TRUE(writeFileAtomically(QDir(other.path()).filePath(partfile::fileNameOf(*part)),
                                    partfile::bytesOf(*part, QStringLiteral("2.0.8")), nullptr));
    QString error;
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error), 1);
    // "no guid", A and B. The import reads the folder again and "no guid" gets a different GUID;
    // if matching went by GUID alone there would be four.
    EXPECT_EQ(repository->parts().size(), 3u);
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error), 0);
    EXPECT_EQ(repository->parts().size(), 3u);
    EXPECT_EQ(names(repository->root()).count(QStringLiteral("no guid")), 1);
}

// A part whose file cannot be read keeps its id in the index and the tree, so it comes back in
// its folder and its place once the file reads again.
TEST_F(RepositoryLoad, APartThatCannotBeReadKeepsItsPlace)
{
    // Both functions take a file name within the folder. `mend` may be empty, when writing the old
    // bytes back is repair enough.
    struct TCase {
        const char* name;
        std::function<void(const QString&)> spoil;
        std::function<void(const QString&)> mend;
    };
    std::vector<TCase> cases = {
        {"damaged",
         [this](const QString& file) { write(file, testsupport::readFile(path(file)).left(40)); },
         {}}};
    if (::geteuid() != 0) // the superuser reads every file
        cases.push_back(
            {"not readable",
             [this](const QString& file) {
                 // With only the write permission left, opening the file to read it fails although
                 // its contents are whole.
                 QFile(path(file)).setPermissions(QFileDevice::WriteOwner);
             },
             [this](const QString& file) {
                 QFile(path(file)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             }});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use one temporary folder, so files of the case before are cleared first.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(path(name));
        QStringList ids;
        // Indexes into `ids`: 0 is A, 1 is U, 2 is V, 3 is B and 4 is loose. U and V are the ones
        // spoiled; being neighbours between two good parts, they also show whether their order
        // relative to each other is kept.
        for (const char* name : {"A", "U", "V", "B", "loose"})
            ids << writePart(QString::fromLatin1(name));
        const QString unreadFile = ids[1] + ".kvdr";
        const QByteArray unreadBytes = testsupport::readFile(path(unreadFile));
        const QByteArray otherBytes = testsupport::readFile(path(ids[2] + ".kvdr"));
        // The index lists all five ids. The tree below puts the first four into F and leaves
        // "loose" out, so it goes to the root.
        write(QStringLiteral("repository_index.txt"), (ids.join("\r\n") + "\r\n").toLatin1());
        write(QStringLiteral("repository_tree.json"),
              "{\"name\":\"\",\"id\":\"{R}\",\"shapes\":[],\"subTreeItems\":[{\"name\":\"F\","
              "\"id\":\"{F}\",\"shapes\":[\"" +
                  ids.mid(0, 4).join("\",\"").toLatin1() + "\"],\"subTreeItems\":[]}]}");
        c.spoil(unreadFile);
        c.spoil(ids[2] + ".kvdr");
        {
            auto repository = open();
            EXPECT_EQ(names(*repository->root().FTreeItems.at(0)),
                      (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
            EXPECT_EQ(repository->takeProblems().size(), 2);
            QString error;
            // Both files are written while U and V are unread. This is the moment when their ids
            // could be lost.
            ASSERT_TRUE(repository->saveRepositoryIndex(&error));
            ASSERT_TRUE(repository->saveRepositoryTree(&error));
        }
        // Byte for byte the index from before, with the ids of U and V still second and third.
        EXPECT_EQ(testsupport::readFile(path(QStringLiteral("repository_index.txt"))),
                  (ids.join("\r\n") + "\r\n").toLatin1());
        // An empty std::function tests as false, and calling it would throw.
        if (c.mend) {
            c.mend(unreadFile);
            c.mend(ids[2] + ".kvdr");
        }
        write(unreadFile, unreadBytes);
        write(ids[2] + ".kvdr", otherBytes);
        auto again = open();
        ASSERT_EQ(again->root().FTreeItems.size(), 1u);
        // U and V return between A and B. Had the saved tree dropped their ids, they would be at
        // the root beside "loose".
        EXPECT_EQ(names(*again->root().FTreeItems[0]),
                  (QStringList{QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("V"),
                               QStringLiteral("B")}));
        EXPECT_EQ(names(again->root()), QStringList{QStringLiteral("loose")});
    }
}

} // namespace

#include "drafting/irons/PrickingIronLibrary.h"

namespace {

// Parts name their iron by blade letter and pitch; an iron the library lacks is one unlisted
// iron per distinct blade and pitch, kept by the library for the whole run, however often loaded.
TEST_F(RepositoryLoad, UnknownIronsAreTheLibrarysOwnOnePerIron)
{
    // Puts a "pr" entry in front of "nm" in the part's bytes, giving for example
    // "pr":{"bt":"F","p":"3.85"},"nm":. With an empty `iron` the part is written unchanged.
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
    // Declared outside the loop: the irons must outlast both repositories, whose parts only point
    // to them.
    TPrickingIronLibrary irons;
    for (int load = 0; load < 2; ++load) {
        // Built directly because open() passes no library. The tree is not loaded, as only the
        // parts are looked at.
        TTemplateRepository repository(dir.path(), &irons, defaults());
        repository.loadRepository();
        ASSERT_EQ(repository.parts().size(), 3u);
        for (const auto& part : repository.parts()) {
            ASSERT_NE(part->PrickingIron(), nullptr);
            // The pitch is held in single precision, and the float nearest to 3.85 prints as
            // 3.84999990463257 with 15 significant digits. A part without an iron entry gets the
            // unknown iron of pitch 0.
            const QString expected = part->Name() == QStringLiteral("none")
                                         ? QStringLiteral("Unknown 0mm")
                                         : QStringLiteral("Unknown 3.84999990463257mm");
            EXPECT_EQ(part->PrickingIron()->Name(), expected);
            // Compares addresses and not values: parts "a" and "b", in both loads, must point to
            // the very object that the library returns for that blade and pitch.
            EXPECT_EQ(part->PrickingIron(), &irons.unknownIron(part->PrickingIron()->BladeType(),
                                                               part->PrickingIron()->Pitch()));
        }
    }
    // Unknown irons are kept apart from the library's groups, so loading such parts adds nothing
    // to those.
    EXPECT_TRUE(irons.groups().empty());
}

} // namespace
