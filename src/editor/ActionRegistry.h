#pragma once

#include <QString>
#include <functional>
#include <vector>

// One command of the main window: what menus, buttons and shortcuts run. The name is also the
// translation key of its caption. Every field has its empty default, so that designated
// initializers name only what an action has.
struct TEditorAction {
    QString name = {};     // "actUndo"
    QString caption = {};  // English caption, shown until a translation replaces it
    QString shortcut = {}; // portable key text ("Ctrl+Shift+Z"); empty for none
    // Runs the command. Empty while the command is not part of this build: the action is then
    // shown disabled.
    std::function<void()> execute = {};
    // Empty: enabled whenever it can execute.
    std::function<bool()> enabled = {};
    // Empty: not a checkable action.
    std::function<bool()> checked = {};
    // Checkable actions with the same group form one radio group.
    QString group = {};

    // Built and, by its test, enabled now.
    bool isEnabled() const { return execute && (!enabled || enabled()); }
    bool isCheckable() const { return bool(checked); }
    bool isChecked() const { return checked && checked(); }
};

// The actions of the main window, in the order they were registered. Each subsystem registers
// its own commands when the program starts; the window binds its menus, buttons and shortcuts to
// the entries by name, so that the editor never includes the subsystems above it.
class TActionRegistry {
  public:
    // Adds the action, or replaces the registered action of the same name in its place. A
    // shortcut another action has already is dropped.
    void add(TEditorAction action);
    // Binds the command to the registered action of that name (the editor lists its actions with
    // captions and shortcuts at start), or adds the action when none has the name. Binding takes
    // each of caption, shortcut, enabled and checked tests and group that is given and keeps the
    // registered one for each that is empty. A shortcut another action has already is dropped.
    // True when the action was added.
    bool addOrBind(TEditorAction action);
    // Gives a registered action its command (and, when given, its enabled test). False when no
    // action has that name.
    bool setHandler(const QString& name, std::function<void()> execute,
                    std::function<bool()> enabled = {});

    const TEditorAction* find(const QString& name) const;
    // The registered action for changing its entries; null when there is none.
    TEditorAction* findForChange(const QString& name);
    const std::vector<TEditorAction>& actions() const { return FActions; }

    bool isEnabled(const QString& name) const;
    // Runs the action when it is enabled; false when it is unknown, disabled or not built.
    bool execute(const QString& name) const;

  private:
    // Another action has this action's shortcut.
    bool shortcutTaken(const TEditorAction& action) const;

    std::vector<TEditorAction> FActions;
};
