/*
 * Keeps the editor's actions in order of registration and finds and runs them by name. Both ways
 * of registering first drop a shortcut that another action holds, then update the entry of that
 * name or append a new one, so names stay unique.
 */
#include "editor/ActionRegistry.h"

#include <algorithm>
#include <utility>

// A key runs one command only: Qt runs neither of two actions that share a shortcut. The action
// registered first keeps it; the other stays reachable from its menu.
bool TActionRegistry::shortcutTaken(const TEditorAction& action) const
{
    // An action does not clash with its own entry, so registering it again keeps its key; empty
    // shortcuts never clash.
    return !action.shortcut.isEmpty() &&
           std::any_of(FActions.begin(), FActions.end(), [&](const TEditorAction& other) {
               return other.name != action.name && other.shortcut == action.shortcut;
           });
}

void TActionRegistry::add(TEditorAction action)
{
    if (shortcutTaken(action))
        action.shortcut.clear();
    // Replaces the whole entry in its old position, including fields the new action leaves empty.
    if (TEditorAction* existing = findForChange(action.name))
        *existing = std::move(action);
    else
        FActions.push_back(std::move(action));
}

bool TActionRegistry::addOrBind(TEditorAction action)
{
    if (shortcutTaken(action))
        action.shortcut.clear();
    TEditorAction* existing = findForChange(action.name);
    if (!existing) {
        FActions.push_back(std::move(action));
        return true;
    }
    // The command is replaced in every case, the other fields only where the new action supplies
    // them. A shortcut cleared above counts as not supplied, so an entry on Ctrl+K that asks for
    // another action's Ctrl+D stays on Ctrl+K.
    existing->execute = std::move(action.execute);
    if (!action.caption.isEmpty())
        existing->caption = std::move(action.caption);
    if (!action.shortcut.isEmpty())
        existing->shortcut = std::move(action.shortcut);
    if (action.enabled)
        existing->enabled = std::move(action.enabled);
    if (action.checked)
        existing->checked = std::move(action.checked);
    if (!action.group.isEmpty())
        existing->group = std::move(action.group);
    return false;
}

bool TActionRegistry::setHandler(const QString& name, std::function<void()> execute,
                                 std::function<bool()> enabled)
{
    TEditorAction* action = findForChange(name);
    if (!action)
        return false;
    action->execute = std::move(execute);
    // Without a new condition the earlier one goes on deciding whether the action is enabled.
    if (enabled)
        action->enabled = std::move(enabled);
    return true;
}

const TEditorAction* TActionRegistry::find(const QString& name) const
{
    const auto it = std::find_if(FActions.begin(), FActions.end(),
                                 [&](const TEditorAction& a) { return a.name == name; });
    return it == FActions.end() ? nullptr : &*it;
}

TEditorAction* TActionRegistry::findForChange(const QString& name)
{
    return const_cast<TEditorAction*>(std::as_const(*this).find(name));
}

bool TActionRegistry::isEnabled(const QString& name) const
{
    const TEditorAction* action = find(name);
    return action && action->isEnabled();
}

bool TActionRegistry::execute(const QString& name) const
{
    // Unknown and disabled actions both give false; true says that the command was run, not what
    // came of it.
    if (!isEnabled(name))
        return false;
    // Copy the command first: it may replace its own registry entry while it runs.
    const std::function<void()> command = find(name)->execute;
    command();
    return true;
}
