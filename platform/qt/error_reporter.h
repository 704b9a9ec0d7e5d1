#pragma once
// The one guard that every handler, paint and timer tick runs through. Whatever leaves
// the guarded code goes to the installed error reporter as a message and stops there,
// so no exception ever crosses the toolkit's event loop; the program then goes on with
// the state the abandoned code left.

#include <QString>

#include <functional>
#include <utility>

class QObject;

namespace zw {

// Receives the object whose event failed (may be null) and the error's own message.
using ErrorReporter = std::function<void(QObject *sender, const QString &message)>;

// Installs the application's reporter; an empty one goes back to writing the message to
// the diagnostic output. Tests install one that collects the messages.
void setErrorReporter(ErrorReporter reporter);

// Hands the exception being handled to the reporter (call it only inside a catch block).
// Out of memory is reported as "Out of memory". Never throws.
void reportCurrentException(QObject *sender) noexcept;

// Runs `action`; an exception that leaves it is reported and goes no further.
template <class Action>
void guard(QObject *sender, Action &&action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        reportCurrentException(sender);
    }
}

} // namespace zw
