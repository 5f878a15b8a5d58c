#include "common/NamedPipes.h"
#include "editor/document/Document.h"
#include "editor/view/ViewTransform.h"
#include "exchange/backdrops/BackdropsFixture.h"

#include <QFile>
#include <QFileInfo>

namespace {


struct ImageCase {
    const char* name;
};

class BackdropImageTest : public BackdropsFixture,
                          public ::testing::WithParamInterface<ImageCase> {};

// 300 x 200 pixels at 300 dpi lie 25.4 x 16.93 mm at the top-left corner of the view, chosen;
// the drawing is changed, but undo has nothing new to take back.
TEST_P(BackdropImageTest, ImageIsPlacedAtTrueSizeAtTheViewsCorner)
{
    editor->View().setOffset({-40.0f, 25.0f});
    const QString path = imageFile(QString::fromLatin1(GetParam().name));
    const int undoEntries = editor->Document().undoCount();
    host.fileNames.push_back(path);

    backdrops->actAddBackdropExecute();

    ASSERT_EQ(count(), 1u);
    const TBackdrop& added = backdrop(0);
    EXPECT_NEAR(added.Width(), 25.4f, kTolerance);
    EXPECT_NEAR(added.Height(), 16.933f, kTolerance);
    EXPECT_EQ(added.Dpi(), 300.0f);
    EXPECT_EQ(added.LeftTop(), editor->View().screenXYToReal(0, 0, false));
    EXPECT_EQ(added.FullPath(), path);
    EXPECT_EQ(TTracingBackdrops::itemText(added), QString::fromLatin1(GetParam().name));
    EXPECT_EQ(backdrops->ItemIndex(), 0);
    EXPECT_TRUE(added.IsSelected());
    EXPECT_TRUE(editor->Document().IsChanged());
    EXPECT_EQ(editor->Document().undoCount(), undoEntries);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formats, BackdropImageTest,
                         ::testing::Values(ImageCase{"photo.png"}, ImageCase{"photo.jpg"}));

struct PdfCase {
    int pages;
    std::vector<const char*> texts;
};

class BackdropPdfTest : public BackdropsFixture, public ::testing::WithParamInterface<PdfCase> {};

// Pages line up right of the backdrops there, top edge at y = 0, one entry per page; A6 pages
// keep their 105 x 148 mm at 300 dpi.
TEST_P(BackdropPdfTest, PagesAreRenderedSideBySide)
{
    ASSERT_NE(backdrops->addBackdropFromFile(QString(), imageFile(QStringLiteral("a.png"))),
              nullptr);
    backdrop(0).setLeftTop({10.0f, -5.0f});
    const QString path = pdfFile(QStringLiteral("plan.pdf"), GetParam().pages);

    const TBackdrop* last = backdrops->addBackdropFromFile(QString(), path);

    const size_t pages = GetParam().texts.size();
    ASSERT_EQ(count(), 1 + pages);
    EXPECT_EQ(last, &backdrop(pages));
    float left = 10.0f + 25.4f;
    for (size_t k = 0; k < pages; ++k) {
        const TBackdrop& page = backdrop(1 + k);
        EXPECT_EQ(TTracingBackdrops::itemText(page), QString::fromLatin1(GetParam().texts[k]));
        EXPECT_NEAR(page.LeftTop().x, left, kTolerance) << k;
        EXPECT_EQ(page.LeftTop().y, 0.0f);
        // The writer rounds the page to whole points.
        EXPECT_NEAR(page.Width(), 105.0f, 0.3f);
        EXPECT_NEAR(page.Height(), 148.0f, 0.3f);
        EXPECT_EQ(page.Dpi(), 300.0f);
        // Paper white where the page has no ink.
        EXPECT_EQ(page.Bitmap().pixelColor(page.Bitmap().width() - 2, page.Bitmap().height() - 2),
                  QColor(Qt::white));
        left += page.Width();
    }
    EXPECT_EQ(backdrops->ItemIndex(), int(pages));
    EXPECT_EQ(host.waitCursorDepth, 0);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, BackdropPdfTest,
                         ::testing::Values(PdfCase{1, {"plan."}},
                                           PdfCase{2, {"plan.1", "plan.2"}}));

// Files that cannot be placed are told with their reason; nothing is added or changed and the
// cursor is back.
TEST_F(BackdropsFixture, UnreadableFilesAddNothing)
{
    const auto write = [this](const char* name, const QByteArray& bytes) {
        const QString path = pathIn(QString::fromLatin1(name));
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    };
    QStringList pipes;
    const auto pipe = [this, &pipes](const char* name) {
        pipes << pathIn(QString::fromLatin1(name));
        EXPECT_TRUE(testsupport::makeNamedPipe(pipes.back()));
        return pipes.back();
    };
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {pathIn(QStringLiteral("missing.png")), "File not found: "},
        {pathIn(QStringLiteral("missing.pdf")), "File not found: "},
        {write("text.png", "just some text\n"),
         "cannot be read: The data is not an image in a known format."},
        // A format the platform reads, but not one of ours.
        {write("bitmap.png", "P1\n2 2\n0 1\n1 0\n"),
         "cannot be read: Images in the format \"pbm\" are not read."},
        {write("cut.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), "cannot be read"},
        {write("broken.pdf", "%PDF-1.4\nnothing more"), "cannot be read"},
        // A pipe would keep the reader waiting for a writer.
        {pipe("pipe.png"), "cannot be read: it is not a file"},
        {pipe("pipe.pdf"), "cannot be read: it is not a file"},
    };
    const testsupport::TPipeOpenWatch watch(pipes);
    for (const auto& c : cases) {
        host.messages.clear();
        EXPECT_EQ(backdrops->addBackdropFromFile(QString(), c.path), nullptr);
        ASSERT_EQ(host.messages.size(), 1) << c.path.toStdString();
        EXPECT_TRUE(host.messages.front().contains(QLatin1String(c.message)))
            << host.messages.front().toStdString();
        EXPECT_EQ(count(), 0u);
        EXPECT_EQ(host.waitCursorDepth, 0);
        EXPECT_FALSE(editor->Document().IsChanged());
    }
    EXPECT_FALSE(watch.opened());
}

// A file the project record names is looked for under its file name in the project's folder,
// whichever separator the record used.
TEST_F(BackdropsFixture, MissingFileIsFoundBesideTheProject)
{
    const QString project = pathIn(QStringLiteral("bag.kvd"));
    imageFile(QStringLiteral("photo.png"));
    for (const char* recorded : {"C:\\old\\photo.png", "/old/photo.png"}) {
        TBackdrop* found = backdrops->addBackdropFromFile(project, QString::fromLatin1(recorded));
        ASSERT_NE(found, nullptr) << recorded;
        EXPECT_EQ(found->FullPath(), pathIn(QStringLiteral("photo.png")));
    }
}

} // namespace
