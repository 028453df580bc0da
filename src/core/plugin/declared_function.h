#pragma once

class QObject;

namespace velisto {

// Calls `name()` on an object created from a QML document when the document declares such a
// function (C++ hooks of the same name are not in the meta-object, so a match is the QML one).
// A JavaScript error thrown there is thrown as PluginError. False when there is no such function.
bool call_declared_function(QObject *object, const char *name);

} // namespace velisto
