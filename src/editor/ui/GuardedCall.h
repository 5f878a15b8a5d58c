#pragma once

#include <functional>

class IEditorHost;

// Runs a handler of a widget so that no exception reaches Qt's event loop: an error is shown to
// the user in a message instead.
void runGuarded(IEditorHost& host, const std::function<void()>& handler);
