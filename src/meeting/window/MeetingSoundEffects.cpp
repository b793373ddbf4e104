#include "MeetingSoundEffects.h"

#include "UILogImpl.h"

#include <QSoundEffect>
#include <QUrl>

#include <utility>

MeetingSoundEffects::MeetingSoundEffects(QObject *parent)
    : QObject(parent)
{
}

bool MeetingSoundEffects::play(const QString &path, bool loop)
{
    stop();
    _lastSound = path;
    _lastLoops = loop;
    QSoundEffect *effect = _effects.value(path);
    if (!effect) {
        if (_serverSilent()) {
            if (!std::exchange(_skipLogged, true))
                UILogImpl("UI", 1, "%s, no sound server answered: sounds are skipped", "MeetingSoundEffects");
            return false;
        }
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
        effect->setVolume(1.0);
        _effects.insert(path, effect);
    }
    effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    _current = effect;
    effect->play();
    return true;
}

void MeetingSoundEffects::stop()
{
    if (_current && _current->isPlaying())
        _current->stop();
    _current = nullptr;
}

bool MeetingSoundEffects::_serverSilent() const
{
    for (const QSoundEffect *effect : _effects) {
        if (effect->status() == QSoundEffect::Loading)
            return true;
    }
    return false;
}

#include "moc_MeetingSoundEffects.cpp"
