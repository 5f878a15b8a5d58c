#pragma once

#include <QString>
#include <vector>

// Where a menu shows: in the menu bar, only as a submenu of other menus, or as a popup over the
// canvas.
enum class TMenuKind { Bar, Sub, Popup };

// One menu of the main window.
struct TMenu {
    QString name;    // "miFile"
    QString caption; // "&File"
    // Action names; the name of another menu makes a submenu; an empty name is a separator.
    std::vector<QString> rows;
    TMenuKind kind = TMenuKind::Bar;
};

// The menus of the main window and the actions in them, as rows beside the action rows. Each
// subsystem adds its rows when it registers its actions; the window builds its menus from them,
// so a new row needs no edit of the window.
class TMenuRegistry {
  public:
    // Adds a menu (at the end of the menu bar for a bar menu); a menu of that name stays as it is.
    void addMenu(const QString& name, const QString& caption, TMenuKind kind = TMenuKind::Bar);
    // Adds a row for the action (or a separator, for an empty name) to the menu: before the row
    // of the action `before` when the menu has it, else at the end. False when there is no such
    // menu.
    bool addRow(const QString& menu, const QString& action, const QString& before = QString());

    const std::vector<TMenu>& menus() const { return FMenus; }
    const TMenu* find(const QString& name) const;

  private:
    std::vector<TMenu> FMenus;
};
