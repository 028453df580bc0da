#pragma once

namespace velisto {

// Registers the QML module Velisto.SDK 1.0 (once per process): VL2Plugin, SettingsModel,
// SettingsField and AutomationTask. The objects plugins receive (the component APIs, providers,
// action signals) need no registration.
void register_sdk_qml_types();

} // namespace velisto
