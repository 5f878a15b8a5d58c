/*
 * Checks the edits to the repository tree: making, sorting, moving, deleting and renaming folders
 * and parts. SetUp() builds one small tree, and the tests pass nodes, each naming a folder or a
 * part, to a shared TRepositoryEdits. They then compare the order in the folders, the part files
 * on disk and the flag that tells whether the index has changed. The repository owns the parts and
 * the folders only point to them, so a part changes folders by leaving one list and joining
 * another.
 */
#include "RepositoryFixture.h"

#include "exchange/repository/RepositoryEdits.h"

namespace {

// root: folder F { folder G { part g1 }, parts f1, f2 }, parts r1
class RepositoryEditsTest : public RepositoryFixture {
  protected:
    void SetUp() override
    {
        RepositoryFixture::SetUp();
        repository = open();
        QString error;
        for (const char* name : {"f1", "f2", "g1", "r1"})
            parts[name] = repository->registerPart(makePart(QString::fromLatin1(name)), &error);
        TRepositoryTreeItem& root = repository->root();
        // An empty node puts the new folder at the root, and naming F puts the next one inside F.
        f = edits().newFolder({});
        g = edits().newFolder({.folder = f});
        for (const char* name : {"f1", "f2", "g1"}) {
            // Registering lists a part at the root, so it is taken out there before it joins its
            // folder. r1 is left where it is.
            root.removeShape(parts[name]);
            (name[0] == 'g' ? g : f)->FShapes.push_back(parts[name]);
        }
        // Building the tree may have set the flag. Clearing it lets a test see only what its own
        // edits do.
        edits().clearIndexChanged();
    }
    TRepositoryEdits& edits()
    {
        // Made on first use, when SetUp() has already opened the repository it refers to. Later
        // calls get the same object, so the changed flag lasts between them.
        if (!editsPtr)
            editsPtr = std::make_unique<TRepositoryEdits>(*repository);
        return *editsPtr;
    }
    TRepositoryNode part(const char* name) { return {.part = parts[name]}; }
    bool hasFile(const char* name) { return exists(partfile::fileNameOf(*parts[name])); }

    // Declared before editsPtr and therefore destroyed after it, as the edits hold on to this
    // repository.
    std::unique_ptr<TTemplateRepository> repository;
    std::unique_ptr<TRepositoryEdits> editsPtr;
    // Plain pointers to parts that the repository owns. An entry must not be followed once its
    // part has been deleted.
    std::map<std::string, TKV_Path*> parts;
    TRepositoryTreeItem* f = nullptr;
    TRepositoryTreeItem* g = nullptr;
};

TEST_F(RepositoryEditsTest, NewFolderTakesTheFirstFreeNumberAcrossTheTree)
{
    EXPECT_EQ(f->FName, QStringLiteral("New Folder1"));
    EXPECT_EQ(g->FName, QStringLiteral("New Folder2"));
    EXPECT_TRUE(f->FIsExpanded);
    // Renaming F frees the number 1, so the next folder takes it although "New Folder2" still
    // exists.
    f->FName = QStringLiteral("F");
    // A selected part stands for the folder that lists it, which for r1 is the root.
    TRepositoryTreeItem* h = edits().newFolder(part("r1"));
    EXPECT_EQ(h->FName, QStringLiteral("New Folder1"));
    EXPECT_EQ(repository->root().FTreeItems.back().get(), h);
    EXPECT_FALSE(h->FIsExpanded);
}

TEST_F(RepositoryEditsTest, SortOrdersTheFolderShowingTheItemStably)
{
    parts["f1"]->setName(QStringLiteral("b"));
    parts["f2"]->setName(QStringLiteral("B"));
    TKV_Path* third = repository->registerPart(makePart(QStringLiteral("b")), nullptr);
    repository->root().removeShape(third);
    f->FShapes.push_back(third);
    // Sorting with G selected sorts F's parts, not G's.
    edits().sort({.folder = g});
    // "B" sorts before "b", which brings f2 to the front. f1 and the third part are both named "b"
    // and keep their earlier order.
    EXPECT_EQ(f->FShapes, (std::vector<TKV_Path*>{parts["f2"], parts["f1"], third}));
    EXPECT_TRUE(edits().indexChanged());
}

TEST_F(RepositoryEditsTest, UpAndDownFollowTheViewOrder)
{
    // f1 is the first part of F but below G in the view: Up is enabled yet moves nothing.
    EXPECT_TRUE(edits().canMoveUp(part("f1")));
    EXPECT_FALSE(edits().moveUp(part("f1")));
    // The flag is set even though the order stayed the same.
    EXPECT_TRUE(edits().indexChanged());
    EXPECT_TRUE(edits().moveDown(part("f1")));
    EXPECT_EQ(f->FShapes, (std::vector<TKV_Path*>{parts["f2"], parts["f1"]}));
    EXPECT_FALSE(edits().canMoveDown(part("f1")));
    EXPECT_TRUE(edits().canMoveDown({.folder = g})); // parts follow it
    EXPECT_FALSE(edits().canMoveUp({.folder = g}));
}

TEST_F(RepositoryEditsTest, DeletingAFolderWithItsSelectedContentsDeletesEachOnce)
{
    // G, g1 and f2 are named here and also lie inside F, so each is reached twice. f1 is not named
    // but goes with its folder, which leaves only r1.
    edits().remove({{.folder = f}, {.folder = g}, part("g1"), part("f2")});
    EXPECT_TRUE(repository->root().FTreeItems.empty());
    ASSERT_EQ(repository->parts().size(), 1u);
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("r1")});
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.kvdr")}).size(), 1);
    EXPECT_TRUE(edits().indexChanged());
}

TEST_F(RepositoryEditsTest, MoveRefusesLoopsAndAppendsInOrder)
{
    // g1 lies in G, and G lies in F, so F would end up inside itself.
    EXPECT_FALSE(edits().move({{.folder = f}}, edits().destinationOf(part("g1"))));
    // One impossible item refuses the whole move, so r1 stays at the root as well.
    EXPECT_FALSE(edits().move({{.folder = f}, part("r1")}, f));
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("r1")});

    // r1 is already at the root. It is taken out and appended again, so the parts end up in the
    // order given: r1, then f1.
    ASSERT_TRUE(edits().move({part("r1"), {.folder = g}, part("f1")}, &repository->root()));
    TRepositoryTreeItem& root = repository->root();
    EXPECT_EQ(names(root), (QStringList{QStringLiteral("r1"), QStringLiteral("f1")}));
    ASSERT_EQ(root.FTreeItems.size(), 2u);
    EXPECT_EQ(root.FTreeItems[1].get(), g);
    EXPECT_TRUE(f->FTreeItems.empty());
    // A move leaves this flag unset, unlike a sort or a deletion.
    EXPECT_FALSE(edits().indexChanged());
}

TEST_F(RepositoryEditsTest, RenameRewritesThePartFile)
{
    QString error;
    ASSERT_TRUE(edits().rename(part("g1"), QString(), &error));
    // A second repository reads the same folder afresh, so the empty name must come from the
    // rewritten file and not from memory.
    auto again = open();
    EXPECT_TRUE(again->root()
                    .findShapeFromPartsList(guidtext::toText(parts["g1"]->GUID()))
                    ->Name()
                    .isEmpty());
    ASSERT_TRUE(edits().rename({.folder = g}, QStringLiteral("Coins"), &error));
    EXPECT_EQ(g->FName, QStringLiteral("Coins"));
}

} // namespace
