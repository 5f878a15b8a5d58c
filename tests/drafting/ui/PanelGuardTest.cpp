/*
 * Makes a repaint throw while a panel control is being clicked and checks that the exception's
 * text arrives as a host message instead of escaping from click(). Each case builds its own host,
 * editor and drafting object, binds one panel to them, arms the host and clicks one control.
 */
#include "drafting/Drafting.h"
#include "drafting/ui/DimensionPage.h"
#include "drafting/ui/PrickingPage.h"
#include "editor/Editor.h"
#include "editor/FakeEditorHost.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// A host whose canvas fails to repaint once armed, as a fault deep in a command would.
class TFailingRepaintHost : public TFakeEditorHost {
  public:
    // Stays false during the set-up, so that repaints made while the editor and the panel are
    // created go through as usual.
    bool armed = false;
    void repaintCanvas() override
    {
        if (armed)
            throw std::runtime_error("The canvas could not be repainted.");
        TFakeEditorHost::repaintCanvas();
    }
};

// The drafting panels' controls whose handlers end in a repaint of the canvas.
struct TPanelCase {
    const char* control;
    std::function<TSidePanel*(TDrafting&)> makePanel;
};

TEST(DraftingPanels, AnErrorInAHandlerBecomesTheGuardsMessage)
{
    const TPanelCase cases[] = {
        {"chkInverted", [](TDrafting& drafting) { return new TPrickingPage(drafting); }},
        {"chkDms_ArrowOnly",
         [](TDrafting& drafting) { return new TDimensionPage(*drafting.DimensionTool()); }},
    };
    for (const TPanelCase& c : cases) {
        SCOPED_TRACE(c.control);
        QTemporaryDir dir;
        TFailingRepaintHost host;
        TEditorEnvironment env;
        env.dataLocation = dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        TDrafting drafting;
        TEditor editor(host, env);
        drafting.connect(editor);
        editor.FormCreate();
        // Declared last and so destroyed first, while the editor and the drafting object it was
        // bound to still exist.
        const std::unique_ptr<TSidePanel> panel(c.makePanel(drafting));
        panel->bind(editor);

        host.messages.clear();
        host.armed = true;
        auto* control = panel->findChild<QAbstractButton*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr);
        control->click();
        // Compares the whole list, so a second message or a changed text would fail too.
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("The canvas could not be repainted.")});
    }
}

} // namespace
