#include "MeetingSoundEffects.h"

#include "SoundServerWatch.h"

#include <QSoundEffect>
#include <QUrl>

MeetingSoundEffects::MeetingSoundEffects(QObject *parent, SoundServerWatch *server)
    : QObject(parent)
    , _server(server ? server : SoundServerWatch::instance())
{
}

void MeetingSoundEffects::play(const QString &path, bool loop)
{
    stop();
    _lastSound = path;
    _lastLoops = loop;
    // Without a sound server an effect would only fail to connect, and be retried for as long as
    // the program runs: the sound is dropped until a server appears.
    if (!_server->available())
        return;
    QSoundEffect *effect = _effects.value(path);
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
        effect->setVolume(1.0);
        _effects.insert(path, effect);
    }
    effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    _current = effect;
    effect->play();
}

void MeetingSoundEffects::stop()
{
    // A stop also takes back a play asked for while the effect was loading.
    if (_current)
        _current->stop();
    _current = nullptr;
}

#include "moc_MeetingSoundEffects.cpp"
