#pragma once

class TPalletList;

// How the line-type editor was closed.
enum class TEditPalletResult { Cancel, Ok, Default };

// The line-type editor ("Edit Line Settings"): edits copies of the 40 line types and, on OK,
// writes them back into the list; Default restores the built-in table; Cancel leaves the list
// alone.
class IEditPalletDialog {
  public:
    virtual ~IEditPalletDialog() = default;
    virtual TEditPalletResult editPallets(TPalletList& pallets) = 0;
};
