/*
 * Keeps menus in the order they were added and finds them by name with a linear search. Pointers
 * from find lead into the vector, so a later addMenu can invalidate them.
 */
#include "editor/MenuRegistry.h"

#include <algorithm>

namespace {

// The menu of that name in `menus` (const or not), or null.
template <class TMenus> auto* findMenu(TMenus& menus, const QString& name)
{
    const auto it = std::find_if(menus.begin(), menus.end(),
                                 [&](const TMenu& menu) { return menu.name == name; });
    return it == menus.end() ? nullptr : &*it;
}

} // namespace

void TMenuRegistry::addMenu(const QString& name, const QString& caption, TMenuKind kind)
{
    if (!find(name))
        FMenus.push_back({name, caption, {}, kind});
}

const TMenu* TMenuRegistry::find(const QString& name) const
{
    return findMenu(FMenus, name);
}

bool TMenuRegistry::addRow(const QString& menu, const QString& action, const QString& before)
{
    TMenu* target = findMenu(FMenus, menu);
    if (!target)
        return false;
    std::vector<QString>& rows = target->rows;
    // An empty `before` must not be searched for, as it would match the first separator. An
    // unknown name makes std::find return the end, which appends the row.
    const auto at = before.isEmpty() ? rows.end() : std::find(rows.begin(), rows.end(), before);
    rows.insert(at, action);
    return true;
}
