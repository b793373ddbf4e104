#pragma once

#include <QMediaPlaylist>
#include <QObject>
#include <QString>
#include <QStringList>

/// The media player's playlist: local file paths in the order they were added (a path may be
/// listed twice), the path of the current file and the play mode, which decides the file that
/// comes next or before. The current index is never stored: it is the first entry equal to the
/// current path, or -1. Plays nothing itself; the player turns `mediaChange` into engine calls.
/// GUI thread only.
class ShareMediaPack : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareMediaPack)
public:
    ShareMediaPack();
    ~ShareMediaPack() override;

    int index(const QString &media) const;
    int index() const { return index(_current); }
    /// The caller keeps `position` in range.
    QString at(int position) const { return _paths.at(position); }
    int mediaCount() const { return _paths.size(); }
    QString current() const { return _current; }
    QMediaPlaylist::PlaybackMode playMode() const { return _mode; }

    /// What next() and previous() would make current; empty when nothing. A random mode draws anew
    /// on every call.
    QString getNext() const;
    QString getPrevious() const;

    void setPlayMode(QMediaPlaylist::PlaybackMode mode);
    /// Makes `media` current without checking that it is listed.
    void setMedia(const QString &media);
    /// The player's restart or switch of the current file.
    void replaceMedia(const QString &media);
    void addMedias(const QStringList &medias);
    /// A negative position is taken as 0; a position past the list does nothing.
    void deleteMedia(int position);
    /// Empties the list and the current path without reporting a file change.
    void clear();

    /// The name shown for a path: its last component, taken literally ("#" and "%" included).
    static QString displayName(const QString &path);

public Q_SLOTS:
    void next();
    void previous();

Q_SIGNALS:
    void mediaListChange(bool next, bool previous);
    void mediaAdded(int index, QString string);
    void mediaChange(QString media);

private:
    void _emitListChange();

    QString _current;
    QStringList _paths;
    QMediaPlaylist::PlaybackMode _mode = QMediaPlaylist::Sequential;
};
