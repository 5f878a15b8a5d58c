/*
 * Owns the tools and switches between them; FPressed points into the owned list and is null only
 * while that list is empty. The first registered tool has a special role: it starts out pressed
 * and is not remembered as last used.
 */
#include "editor/ToolRegistry.h"

#include <algorithm>

void TToolRegistry::add(std::unique_ptr<ITool> tool)
{
    if (!tool)
        return;
    const auto same = std::find_if(FTools.begin(), FTools.end(),
                                   [&](const auto& t) { return t->name() == tool->name(); });
    if (same == FTools.end()) {
        FTools.push_back(std::move(tool));
        if (!FPressed)
            FPressed = FTools.back().get();
        return;
    }
    // Must be redirected before the assignment below destroys the old tool, or FPressed would
    // dangle.
    if (FPressed == same->get())
        FPressed = tool.get();
    *same = std::move(tool);
}

ITool* TToolRegistry::find(const QString& name) const
{
    for (const auto& tool : FTools) {
        if (tool->name() == name)
            return tool.get();
    }
    return nullptr;
}

ITool* TToolRegistry::findByHotkey(QChar key) const
{
    if (key.isNull())
        return nullptr;
    const QChar upper = key.toUpper();
    for (const auto& tool : FTools) {
        const QChar hotkey = tool->hotkey();
        // Tools without a hotkey are skipped; among equal hotkeys the earliest registered wins.
        if (!hotkey.isNull() && hotkey.toUpper() == upper)
            return tool.get();
    }
    return nullptr;
}

bool TToolRegistry::press(const QString& name)
{
    ITool* tool = find(name);
    if (!tool || !isEnabled(name))
        return false;
    // The old tool drops its work while it is still the pressed one; the listener runs last and
    // sees the new tool active.
    FPressed->cancel();
    FPressed->deactivate();
    FPressed = tool;
    tool->activate();
    if (tool != FTools.front().get())
        FLastUsedTool = name;
    if (FListener)
        FListener(*tool);
    return true;
}
