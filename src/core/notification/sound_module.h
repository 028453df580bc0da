#pragma once

#include <QString>

#include <functional>

class QObject;
class QUrl;

// Qt Multimedia is loaded with the first notification sound instead of at every start: it lives
// in a module of its own (velisto_sound, beside the executable), because binding it brings
// PulseAudio and a dozen audio codecs along, which cost every start time and memory.
namespace velisto::sound {

// What the module offers. The effects it makes are QSoundEffect objects.
struct ModuleApi
{
    // A sound effect owned by `parent`; `on_decode_error` runs when its source cannot be played.
    QObject *(*create)(QObject *parent, const std::function<void(const QUrl &source)> &on_decode_error);
    void (*play)(QObject *effect, const QUrl &source, float volume);
};

// The module's entry point, exported under this name with C linkage.
using EntryPoint = const ModuleApi *(*)();
inline constexpr char ENTRY_POINT[] = "velisto_sound_module";

// The module's file: "velisto_sound" beside the executable, unless set_module_path() chose another.
[[nodiscard]] QString module_path();
// For test programs, which do not lie beside the module. Takes effect before the first sound.
void set_module_path(const QString &path);
// Loads the module at `path`; null, with the reason in `error`, when it cannot be loaded or offers
// no sounds.
[[nodiscard]] const ModuleApi *load_module(const QString &path, QString *error);
// The module at module_path(), loaded on the first call. Throws std::runtime_error with the reason
// when it cannot be loaded; a failed load is not tried again.
[[nodiscard]] const ModuleApi &module();

} // namespace velisto::sound
