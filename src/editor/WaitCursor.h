#pragma once

#include "editor/EditorHost.h"

// Shows the wait cursor for the life of the object, so that it comes back also when the work
// fails.
class TWaitCursor {
  public:
    explicit TWaitCursor(IEditorHost& host) : FHost(host) { FHost.setWaitCursor(true); }
    ~TWaitCursor() { FHost.setWaitCursor(false); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

  private:
    IEditorHost& FHost;
};
