#pragma once

#include <typeindex>
#include <unordered_map>

// The dialogs that headless code asks for. The subsystem that needs a dialog declares a small
// interface for it with plain values in and out (IOptionsDialog, IEditPalletDialog, ...); its ui/
// folder implements it and the program connects the implementation here at start. Tests connect
// scripted fakes. A command whose dialog is not connected acts as if the user cancelled it.
class TDialogPorts {
  public:
    // Not owned; it must outlive its use. Null disconnects.
    template <class TPort> void connect(TPort* port) { FPorts[typeid(TPort)] = port; }

    // The connected dialog, or null.
    template <class TPort> TPort* find() const
    {
        const auto it = FPorts.find(typeid(TPort));
        return it == FPorts.end() ? nullptr : static_cast<TPort*>(it->second);
    }

  private:
    std::unordered_map<std::type_index, void*> FPorts;
};
