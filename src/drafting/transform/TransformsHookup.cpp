/*
 * Wires the shape transforms into the editor once, at set-up. Table rows and fixed rows become
 * named actions whose closures call TSelectionTransforms or an execute function, and each is hung
 * under one rotation submenu, which is then attached to the popup for selected items. The flip and
 * reverse actions get their handlers by name, while the wheel steps and line symmetry are
 * registered by their own hookups. Two listeners look after the rotation centre: one reacts to
 * canvas clicks, the other to the selection being cleared.
 */
#include "drafting/transform/TransformsHookup.h"

#include "drafting/symmetry/LineSymmetryHookup.h"
#include "drafting/transform/FlipCommand.h"
#include "drafting/transform/ReversePath.h"
#include "drafting/transform/RotationCentre.h"
#include "drafting/transform/SelectionTransforms.h"
#include "drafting/transform/TransformQuestions.h"
#include "drafting/transform/WheelTransforms.h"
#include "editor/Editor.h"
#include "editor/keys/KeyRules.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"

#include <memory>

namespace {

// One name serves as the submenu's key, as the parent of its rows and as the row that places it in
// the popup, so the three uses have to stay equal.
const QString kRotationMenu = QStringLiteral("miRotation");

// One table entry per fixed step. The name is the action's key, and the sign of a rotation amount
// gives the direction: positive is clockwise.
struct TStepRow {
    const char* name;
    const char* caption;
    float amount; // degrees, or the scale factor
};

// clang-format off
constexpr TStepRow kRotateRows[] = {
    {"actRotateCW1Deg", "Rotate 1 degree clockwise", 1},
    {"actRotateCW5Deg", "Rotate 5 degrees clockwise", 5},
    {"actRotateCCW1Deg", "Rotate 1 degree counterclockwise", -1},
    {"actRotateCCW5Deg", "Rotate 5 degrees counterclockwise", -5},
};
// Factors multiply the current size, so an up step and a down step don't cancel exactly: 1.01 *
// 0.99 = 0.9999 of the starting size.
constexpr TStepRow kScaleRows[] = {
    {"actScaleUp1", "Scale up 1%", 1.01f},
    {"actScaleUp5", "Scale up 5%", 1.05f},
    {"actScaleDown1", "Scale down 1%", 0.99f},
    {"actScaleDown5", "Scale down 5%", 0.95f},
};
// clang-format on

// The action and its row in the rotation menu.
void addRotationRow(TEditor& editor, const char* name, const char* caption,
                    std::function<void()> execute)
{
    editor.Actions().addOrBind({
        .name = QString::fromLatin1(name),
        .caption = QString::fromLatin1(caption),
        .execute = std::move(execute),
    });
    // The row finds its action by name, so both calls must be given the same text.
    editor.Menus().addRow(kRotationMenu, QString::fromLatin1(name));
}

void addRotationMenu(TEditor& editor, const std::shared_ptr<TSelectionTransforms>& transforms)
{
    editor.Menus().addMenu(kRotationMenu, QStringLiteral("Rotate and scale"), TMenuKind::Sub);
    for (const TStepRow& row : kRotateRows) {
        // The closure holds a share of the transforms object and its own copy of the amount, so it
        // stays valid after the loop and this function have ended.
        addRotationRow(editor, row.name, row.caption, [transforms, degrees = row.amount] {
            transforms->rotateSelectedShapes(degrees);
        });
    }
    addRotationRow(editor, "actSpecifyRotationAngle", "Specify rotation angle...",
                   [&editor] { actSpecifyRotationAngleExecute(editor); });
    editor.Menus().addRow(kRotationMenu, QString());
    for (const TStepRow& row : kScaleRows) {
        addRotationRow(editor, row.name, row.caption, [transforms, factor = row.amount] {
            transforms->scaleSelectedShapes(factor, factor);
        });
    }
    // The two flags choose the horizontal and the vertical direction: both here, one each in the
    // next two rows.
    addRotationRow(editor, "actSpecifyScaleRatio", "Specify scaling ratio...",
                   [&editor] { actSpecifyScaleRatioExecute(editor, true, true); });
    addRotationRow(editor, "actSpecifyScaleRatioHorizontally",
                   "Specify horizontal scaling ratio...",
                   [&editor] { actSpecifyScaleRatioExecute(editor, true, false); });
    addRotationRow(editor, "actSpecifyScaleRatioVertically", "Specify vertical scaling ratio...",
                   [&editor] { actSpecifyScaleRatioExecute(editor, false, true); });
    editor.Menus().addRow(kRotationMenu, QString());
    addRotationRow(editor, "actSetAsRotationCenter", "Set as rotation center",
                   [&editor] { actSetAsRotationCenterExecute(editor); });
    addRotationRow(editor, "actSetAsSnapPoint", "Set as snap point",
                   [&editor] { actSetAsRotationCenterExecute(editor); });
    editor.Menus().addRow(QStringLiteral("pmForSelectedItems"), kRotationMenu);
}

void setMirrorHandlers(TEditor& editor)
{
    TActionRegistry& actions = editor.Actions();
    // IsCreated() is tested first, so the selection isn't asked for anything until the editor has
    // been created.
    const auto anySelected = [&editor] {
        return editor.IsCreated() && !editor.Selection().getSelectedShapes(false, false).empty();
    };
    actions.setHandler(
        QStringLiteral("actFlipHorizontally"),
        [&editor] { actFlipSelectedPathsExecute(editor, true); }, anySelected);
    actions.setHandler(
        QStringLiteral("actFlipVertically"),
        [&editor] { actFlipSelectedPathsExecute(editor, false); }, anySelected);
    actions.setHandler(QStringLiteral("actReversePath"),
                       [&editor] { actReversePathExecute(editor); });
}

} // namespace

void connectTransforms(TEditor& editor)
{
    // After this function returns, the closures of the rotate and scale rows are what own the
    // object. The key rules get a bare pointer, so those actions have to outlive its use by the
    // keys.
    auto transforms = std::make_shared<TSelectionTransforms>(editor);
    editor.Keys().setSelectionTransforms(transforms.get());
    addRotationMenu(editor, transforms);
    setMirrorHandlers(editor);
    addWheelTransforms(editor);
    editor.Mouse().addClickHandler(clickrank::AutomaticRotationCentre,
                                   [&editor](const TCanvasClick&) {
                                       // False leaves the click unclaimed, so dropping the centre
                                       // is only a side effect of the click.
                                       dropAutomaticRotationCentre(editor);
                                       return false;
                                   });
    // A centre placed by hand is shown until the selection is cleared, which forgets it.
    editor.Selection().addDeselectListener(
        [&editor] { editor.Snapping().Gestures().RotationCenter.reset(); });
    connectLineSymmetry(editor);
}
