#include "ShareMediaPack.h"

#include <QFileInfo>
#include <QtGlobal>

namespace {

// The random mode draws from the thread's qrand() sequence, which qsrand() seeds.
int playlistDraw()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return qrand();
    QT_WARNING_POP
}

} // namespace

ShareMediaPack::ShareMediaPack()
    : QObject(nullptr)
{
}

ShareMediaPack::~ShareMediaPack() = default;

int ShareMediaPack::index(const QString &media) const
{
    if (media.isEmpty())
        return -1;
    return _paths.indexOf(media);
}

QString ShareMediaPack::getNext() const
{
    const int n = _paths.size();
    const int c = index();
    switch (_mode) {
    case QMediaPlaylist::CurrentItemInLoop:
        return _current;
    case QMediaPlaylist::Random:
        return n > 0 ? _paths.at(playlistDraw() % n) : QString();
    case QMediaPlaylist::Loop:
        return n > 0 ? _paths.at((c + 1) % n) : QString();
    default:
        return c >= 0 && c + 1 < n ? _paths.at(c + 1) : QString();
    }
}

QString ShareMediaPack::getPrevious() const
{
    const int n = _paths.size();
    const int c = index();
    switch (_mode) {
    case QMediaPlaylist::CurrentItemInLoop:
        return _current;
    case QMediaPlaylist::Random:
        return c >= 0 ? _paths.at(playlistDraw() % n) : QString();
    case QMediaPlaylist::Loop:
        if (c < 0)
            return QString();
        return c == 0 ? _paths.last() : _paths.at(c - 1);
    default:
        return c >= 1 ? _paths.at(c - 1) : QString();
    }
}

void ShareMediaPack::_emitListChange()
{
    Q_EMIT mediaListChange(!getNext().isEmpty(), !getPrevious().isEmpty());
}

void ShareMediaPack::setPlayMode(QMediaPlaylist::PlaybackMode mode)
{
    _mode = mode;
    _emitListChange();
}

void ShareMediaPack::setMedia(const QString &media)
{
    _current = media;
    Q_EMIT mediaChange(media);
    _emitListChange();
}

void ShareMediaPack::replaceMedia(const QString &media)
{
    setMedia(media);
}

void ShareMediaPack::next()
{
    const QString media = getNext();
    if (!media.isEmpty())
        setMedia(media);
}

void ShareMediaPack::previous()
{
    const QString media = getPrevious();
    if (!media.isEmpty())
        setMedia(media);
}

QString ShareMediaPack::displayName(const QString &path)
{
    return QFileInfo(path).fileName();
}

void ShareMediaPack::addMedias(const QStringList &medias)
{
    if (medias.isEmpty())
        return;
    const int start = _paths.size();
    for (int j = 0; j < medias.size(); ++j) {
        _paths.append(medias.at(j));
        Q_EMIT mediaAdded(start + j, displayName(medias.at(j)));
    }
    if (_current.isEmpty())
        setMedia(_paths.at(start));
    _emitListChange();
}

void ShareMediaPack::deleteMedia(int position)
{
    const int i = qMax(0, position);
    const int n = _paths.size();
    if (i >= n)
        return;
    if (n == 1) {
        _paths.removeAt(0);
        setMedia(QString());
        return;
    }
    const int c = index();
    _paths.removeAt(i);
    if (c != i) {
        _emitListChange();
        return;
    }
    QString media;
    switch (_mode) {
    case QMediaPlaylist::Random:
        media = _paths.at(playlistDraw() % (n - 1));
        break;
    case QMediaPlaylist::CurrentItemInLoop:
        break;
    case QMediaPlaylist::Loop:
        media = _paths.at(c % (n - 1));
        break;
    default:
        if (c + 1 < n)
            media = _paths.at(c);
        break;
    }
    setMedia(media);
}

void ShareMediaPack::clear()
{
    _current.clear();
    _paths.clear();
    Q_EMIT mediaListChange(false, false);
}

#include "moc_ShareMediaPack.cpp"
