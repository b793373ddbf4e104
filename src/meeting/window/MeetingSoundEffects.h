#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

/// The meeting window's sounds (the ring, the enter sound): one effect per sound file, made the
/// first time the sound is asked for and replayed after that, for as long as the window lives.
/// Every effect made opens a connection to the sound server; without a server that connection
/// fails without a word and the effect never loads. So while an effect made earlier has not
/// loaded, no server has answered: no other effect is made (no new attempt) and its sound is
/// skipped. GUI thread.
class MeetingSoundEffects : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingSoundEffects)
public:
    explicit MeetingSoundEffects(QObject *parent);

    /// Stops the sound that plays and plays `path` from its start, once or looping. False when
    /// the sound is skipped because no sound server answered.
    bool play(const QString &path, bool loop);
    void stop();
    /// The effect of the sound asked for last; null before the first and when it was skipped.
    QSoundEffect *current() const { return _current; }
    /// The sound asked for last and whether it loops, played or skipped.
    const QString &lastSound() const { return _lastSound; }
    bool lastLoops() const { return _lastLoops; }
    /// Effects made so far, each one connection attempt to the sound server.
    int effectsMade() const { return _effects.size(); }

private:
    // An effect that has been made and has not loaded: no sound server answered for it.
    bool _serverSilent() const;

    QHash<QString, QSoundEffect *> _effects; // by file path; children of this object
    QSoundEffect *_current = nullptr;
    QString _lastSound;
    bool _lastLoops = false;
    bool _skipLogged = false;
};
