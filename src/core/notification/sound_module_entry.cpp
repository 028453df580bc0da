// The sound module (velisto_sound): notification sounds on Qt Multimedia, loaded by
// core/notification/sound_module.cpp with the first sound.
#include "core/notification/sound_module.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

QObject *create(QObject *parent, const std::function<void(const QUrl &)> &on_decode_error)
{
    auto *effect = new QSoundEffect(parent);
    // Decoding happens asynchronously: a file that cannot be played is reported then.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, on_decode_error] {
        if (effect->status() == QSoundEffect::Error)
            on_decode_error(effect->source());
    });
    return effect;
}

void play(QObject *effect, const QUrl &source, float volume)
{
    auto *sound = static_cast<QSoundEffect *>(effect);
    sound->setSource(source);
    sound->setVolume(volume);
    sound->play();
}

const velisto::sound::ModuleApi API{create, play};

} // namespace

extern "C" Q_DECL_EXPORT const velisto::sound::ModuleApi *velisto_sound_module()
{
    return &API;
}
