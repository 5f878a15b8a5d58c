#pragma once

#include "editor/tools/Tool.h"

#include <functional>
#include <memory>
#include <vector>

// The tool buttons of the main window, in the order they were registered, and the one that is
// pressed. Each subsystem registers its tools when the program starts; the window makes a
// button for each. Exactly one tool is pressed once the first is added.
class TToolRegistry {
  public:
    // What runs after every press: the editor's steps common to all tools.
    using TSwitchListener = std::function<void(ITool& pressed)>;

    // Adds the tool, or replaces the registered tool of the same name in its place. The first
    // tool added is pressed.
    void add(std::unique_ptr<ITool> tool);
    ITool* find(const QString& name) const;
    // The first tool whose hotkey is this character, a letter in either case; null for none.
    ITool* findByHotkey(QChar key) const;
    const std::vector<std::unique_ptr<ITool>>& tools() const { return FTools; }

    ITool& pressed() const { return *FPressed; }
    bool isPressed(const QString& name) const { return FPressed && FPressed->name() == name; }
    // Presses the named tool: the tool pressed before drops its construction and is deactivated,
    // then this one is activated and the listener runs (also when it was pressed already, as a
    // second press of a button does). False for a name no tool has, or a disabled tool.
    bool press(const QString& name);
    // The last tool pressed other than the first (the select tool); empty before any.
    const QString& LastUsedTool() const { return FLastUsedTool; }

    void setSwitchListener(TSwitchListener listener) { FListener = std::move(listener); }

    // Whether the named tool's button may be pressed now (a mode may shut tools out); empty: every
    // tool may. A disabled tool is not pressed.
    using TEnabledTest = std::function<bool(const QString& name)>;
    void setEnabledTest(TEnabledTest test) { FEnabledTest = std::move(test); }
    bool isEnabled(const QString& name) const { return !FEnabledTest || FEnabledTest(name); }

  private:
    std::vector<std::unique_ptr<ITool>> FTools;
    ITool* FPressed = nullptr;
    QString FLastUsedTool;
    TSwitchListener FListener;
    TEnabledTest FEnabledTest;
};
