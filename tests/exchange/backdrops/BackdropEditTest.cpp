#include "exchange/backdrops/BackdropsFixture.h"

#include "editor/document/Document.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/view/ViewTransform.h"
#include "exchange/backdrops/BackdropTool.h"

namespace {


class BackdropEditTest : public BackdropsFixture {
  protected:
    void SetUp() override
    {
        BackdropsFixture::SetUp();
        ASSERT_NE(backdrops->addBackdropFromFile(QString(), imageFile(QStringLiteral("a.png"))),
                  nullptr);
        backdrop(0).setLeftTop({0.0f, 0.0f});
        editor->setChanged(false);
    }
};

// The four boxes together set position, angle and resolution, and with it the size; text that
// is not a number, or lies outside its box's range, changes nothing.
TEST_F(BackdropEditTest, BoxesSetPlaceAngleAndResolution)
{
    typeBoxes(0, QStringLiteral("12.5"), QStringLiteral("-3"), QStringLiteral("0"),
              QStringLiteral("150"));
    EXPECT_EQ(backdrop(0).LeftTop(), TPointF(12.5f, -3.0f));
    EXPECT_NEAR(backdrop(0).Width(), 50.8f, kTolerance);
    EXPECT_NEAR(backdrop(0).Height(), 33.867f, kTolerance);
    EXPECT_TRUE(editor->Document().IsChanged());

    // Far beyond 1000 mm, as the pages of a long PDF lie.
    typeBoxes(0, QStringLiteral("1050"), QStringLiteral("-2000"), QStringLiteral("90"),
              QStringLiteral("150"));
    EXPECT_EQ(backdrop(0).LeftTop(), TPointF(1050.0f, -2000.0f));
    EXPECT_EQ(backdrop(0).Angle(), 90.0f);

    const char* refused[][4] = {
        {"abc", "0", "0", "300"}, {"0", "0", "0", "0"},   {"0", "0", "181", "300"},
        {"0", "nan", "0", "300"}, {"0", "0", "0", "inf"}, {"0", "0", "0", ""},
    };
    for (const auto& texts : refused) {
        typeBoxes(0, QString::fromLatin1(texts[0]), QString::fromLatin1(texts[1]),
                  QString::fromLatin1(texts[2]), QString::fromLatin1(texts[3]));
        EXPECT_EQ(backdrop(0).LeftTop(), TPointF(1050.0f, -2000.0f)) << texts[0];
        EXPECT_EQ(backdrop(0).Angle(), 90.0f);
        EXPECT_EQ(backdrop(0).Dpi(), 150.0f);
    }
}

// Deleting takes the chosen backdrop, chooses the first one left and marks the drawing changed;
// with none chosen it does nothing.
TEST_F(BackdropEditTest, DeleteTakesTheChosenOne)
{
    backdrops->addBackdropFromFile(QString(), imageFile(QStringLiteral("b.png")));
    backdrops->addBackdropFromFile(QString(), imageFile(QStringLiteral("c.png")));
    editor->setChanged(false);
    backdrops->cmbBackdropChange(1);

    backdrops->btnDeleteBackdropClick();

    ASSERT_EQ(count(), 2u);
    EXPECT_EQ(TTracingBackdrops::itemText(backdrop(1)), QStringLiteral("c.png"));
    EXPECT_EQ(backdrops->ItemIndex(), 0);
    EXPECT_TRUE(editor->Document().IsChanged());
    backdrops->btnDeleteBackdropClick();
    backdrops->btnDeleteBackdropClick();
    EXPECT_EQ(count(), 0u);
    EXPECT_EQ(backdrops->ItemIndex(), -1);
    EXPECT_FALSE(backdrops->btnDeleteBackdropEnabled());
    backdrops->btnDeleteBackdropClick();
}

// The hit test takes the first backdrop in list order, edges included, and ignores the angle.
TEST_F(BackdropEditTest, HitTestUsesTheUnrotatedRectangles)
{
    backdrops->addBackdropFromFile(QString(), imageFile(QStringLiteral("b.png")));
    backdrop(1).setLeftTop({10.0f, 5.0f});
    backdrop(0).setAngle(90.0f);
    const struct {
        TPointF at;
        int expected;
    } cases[] = {
        {{1.0f, 1.0f}, 0},   {{20.0f, 10.0f}, 0}, {{25.4f, 16.933f}, 0}, {{30.0f, 10.0f}, 1},
        {{-1.0f, 1.0f}, -1}, {{1.0f, 20.0f}, -1}, {{40.0f, 30.0f}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backdrops->indexOf(backdrops->findBackdropAt(c.at)), c.expected)
            << c.at.x << "," << c.at.y;
}

// With the tracing tool a left drag moves the backdrop under the press by the mouse's way in mm,
// chooses it, and marks the drawing changed at the end. The moves leave the cached layers
// above the backdrops alone.
TEST_F(BackdropEditTest, TracingToolDragsTheBackdropUnderThePress)
{
    backdrops->addBackdropFromFile(QString(), imageFile(QStringLiteral("b.png")));
    backdrop(1).setLeftTop({40.0f, 0.0f});
    editor->sbToolsClick(TBackdropTool::toolName());
    editor->setChanged(false);
    const TPointF press = editor->View().realToScreen({45.0f, 5.0f});

    editor->pboxMouseDown(TMouseButton::Left, {}, press.x, press.y);
    EXPECT_EQ(backdrops->ItemIndex(), 1);
    EXPECT_TRUE(backdrop(1).IsSelected());
    EXPECT_FALSE(backdrop(0).IsSelected());
    EXPECT_TRUE(editor->Painter().LiveUnderlay());
    const quint64 revision = editor->StaticRevision();
    for (int step = 1; step <= 5; ++step)
        editor->pboxMouseMove({}, press.x + 10.0f * step, press.y + 5.0f * step);
    EXPECT_EQ(editor->StaticRevision(), revision);
    EXPECT_FALSE(editor->Document().IsChanged());
    editor->pboxMouseUp(TMouseButton::Left, {}, press.x + 50.0f, press.y + 25.0f);

    const float scale = editor->View().Scale().x;
    EXPECT_NEAR(backdrop(1).LeftTop().x, 40.0f + 50.0f / scale, kTolerance);
    EXPECT_NEAR(backdrop(1).LeftTop().y, 25.0f / scale, kTolerance);
    EXPECT_EQ(backdrop(0).LeftTop(), TPointF(0.0f, 0.0f));
    EXPECT_FALSE(editor->Painter().LiveUnderlay());
    EXPECT_TRUE(editor->Document().IsChanged());

    // Another tool unmarks the backdrops; the tracing tool marks the chosen one again.
    editor->sbToolsClick(QStringLiteral("sbSelect"));
    EXPECT_FALSE(backdrop(1).IsSelected());
    editor->sbToolsClick(TBackdropTool::toolName());
    EXPECT_TRUE(backdrop(1).IsSelected());
}

// W, typed in either case, presses the tracing tool.
TEST_F(BackdropEditTest, WPressesTheTracingTool)
{
    for (const QChar typed : {QChar(u'w'), QChar(u'W')}) {
        editor->sbToolsClick(QStringLiteral("sbSelect"));
        EXPECT_TRUE(editor->FormKeyDown(Qt::Key_W, typed, {}));
        EXPECT_TRUE(editor->Tools().isPressed(TBackdropTool::toolName()));
    }
}

// Without the tracing tool a press on a backdrop drags nothing.
TEST_F(BackdropEditTest, OtherToolsLeaveBackdropsInPlace)
{
    const TPointF press = editor->View().realToScreen({5.0f, 5.0f});
    editor->pboxMouseDown(TMouseButton::Left, {}, press.x, press.y);
    editor->pboxMouseMove({}, press.x + 30.0f, press.y);
    editor->pboxMouseUp(TMouseButton::Left, {}, press.x + 30.0f, press.y);
    EXPECT_EQ(backdrop(0).LeftTop(), TPointF(0.0f, 0.0f));
}

} // namespace
