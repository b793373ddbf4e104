#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;
class SoundServerWatch;

/// The meeting window's sounds (the ring, the enter sound) through one player: a new sound always
/// ends the one before, whether that one plays or is still loading. Each sound file has one
/// effect, made the first time the sound is asked for and replayed after that, for as long as the
/// window lives: every effect made opens a connection to the sound server, so however many people
/// join, the window makes no more connection attempts than it has sound files. While there is no
/// sound server (`SoundServerWatch`) no effect is made and the sounds are dropped; the first sound
/// after one has appeared plays. GUI thread.
class MeetingSoundEffects : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingSoundEffects)
public:
    /// `server`: the watch that tells whether sounds can play; null for the program's.
    explicit MeetingSoundEffects(QObject *parent, SoundServerWatch *server = nullptr);

    /// Stops the sound that plays (or waits to) and plays `path` from its start, once or looping;
    /// an effect that is still loading plays as soon as it has loaded.
    void play(const QString &path, bool loop);
    void stop();
    /// The effect of the sound asked for last; null before the first and after a stop.
    QSoundEffect *current() const { return _current; }
    /// The sound asked for last and whether it loops.
    const QString &lastSound() const { return _lastSound; }
    bool lastLoops() const { return _lastLoops; }
    /// Effects made so far, each one connection attempt to the sound server.
    int effectsMade() const { return _effects.size(); }

private:
    SoundServerWatch *_server; // not owned
    QHash<QString, QSoundEffect *> _effects; // by file path; children of this object
    QSoundEffect *_current = nullptr;
    QString _lastSound;
    bool _lastLoops = false;
};
