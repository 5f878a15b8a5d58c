#include "editor/mouse/RightClickMenu.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"

#include <algorithm>

namespace {

const QString kMenuName = QStringLiteral("pmForSelectedItems");

bool anySelectedBesidesDots(const TShapeList& drawing)
{
    const auto& shapes = drawing.shapes();
    return std::any_of(shapes.begin(), shapes.end(), [](const auto& shape) {
        return shape->Selected() && !shape->is(TShapeKind::Dot);
    });
}

} // namespace

void addRightClickMenu(TEditor& editor)
{
    editor.Menus().addMenu(kMenuName, QString(), TMenuKind::Popup);
    editor.Menus().addRow(kMenuName, QStringLiteral("actShowHideScale"));
    editor.Mouse().addClickHandler(clickrank::Selection, [&editor](const TCanvasClick& click) {
        if (click.Button != TMouseButton::Right || !click.IsClick)
            return false;
        const TKV_Path* onOtherLayer =
            editor.Snapping().findShapeOnOtherLayerAt(click.Pos.x, click.Pos.y);
        if (onOtherLayer)
            editor.Host().updateActionStates();
        if (onOtherLayer || anySelectedBesidesDots(editor.PathList())) {
            const TKV_Path* target =
                editor.Snapping().findSelectedShapeAt(click.Pos.x, click.Pos.y);
            editor.Selection().setLastRightClickItem(target ? target->ID() : -1);
            editor.Host().popupMenu(kMenuName, click.Pos);
        }
        return true;
    });
}
