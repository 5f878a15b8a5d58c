#pragma once

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

class IEditorHost;

// Runs a handler of a widget so that no exception reaches Qt's event loop: an error is shown to
// the user in a message instead.
void runGuarded(IEditorHost& host, const std::function<void()>& handler);

// Connects a widget's signal to a handler that runs inside runGuarded. The handler takes the
// signal's arguments, or none; the connection ends with `context`. Every handler of the ui
// folders that can reach the program's logic is connected this way.
template <class TSender, class TSignal, class THandler>
QMetaObject::Connection connectGuarded(TSender* sender, TSignal signal, const QObject* context,
                                       IEditorHost& host, THandler handler)
{
    return QObject::connect(
        sender, signal, context, [&host, handler = std::move(handler)](const auto&... args) {
            runGuarded(host, [&] {
                if constexpr (std::is_invocable_v<const THandler&, decltype(args)...>)
                    handler(args...);
                else
                    handler();
            });
        });
}
