#include "ScreenGrabber.h"

#include "ZePlatform.h"
#include "ZeSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantList>
#include <QWidget>

namespace {

constexpr const char kStockPicture[] = ":/res/meeting/screen.png";
constexpr const char kScreenshotService[] = "org.kde.KWin";
constexpr const char kScreenshotPath[] = "/Screenshot";
constexpr const char kScreenshotInterface[] = "org.kde.kwin.Screenshot";
constexpr const char kScreenshotMethod[] = "screenshotFullscreen";

// The service writes its screenshot into the temporary folder and leaves it to the caller. Any
// other path in its answer is not its own file, so it is read but never removed.
bool isServiceTemporaryFile(const QString &path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString folder = QDir(QDir::tempPath()).canonicalPath();
    if (file.isEmpty() || folder.isEmpty())
        return false;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return file.startsWith(prefix) && QFileInfo(file).isFile();
}

QPixmap screenshotFromService(bool &ok)
{
    QVariantList reply;
    QString path;
    if (ZePlatform::desktopBus()->call(QLatin1String(kScreenshotService), QLatin1String(kScreenshotPath),
                                       QLatin1String(kScreenshotInterface), QLatin1String(kScreenshotMethod), {},
                                       &reply)
        && !reply.isEmpty()) {
        path = reply.first().toString();
    }
    const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (picture.isNull()) {
        ok = false;
        return picture;
    }
    if (isServiceTemporaryFile(path))
        QFile::remove(QFileInfo(path).canonicalFilePath());
    return picture;
}

} // namespace

ScreenGrabber::ScreenGrabber(QObject *parent)
    : QObject(parent)
{}

QPixmap ScreenGrabber::grabEntireWindow(bool &ok, QScreen *screen, quint64 windowId)
{
    ok = true;
    if (!ZeSystemInfo::isWayland()) {
        QScreen *source = screen ? screen : QGuiApplication::primaryScreen();
        const QPixmap picture = source ? source->grabWindow(WId(windowId), 0, 0, -1, -1) : QPixmap();
        ok = !picture.isNull();
        return picture;
    }
    // Under Wayland only this program's own windows can be pictured.
    if (!QWidget::find(WId(windowId)))
        return QPixmap(QLatin1String(kStockPicture));
    // Kylin's desktops and a Wayland-only UOS have no screenshot service that answers.
    const int os = ZeSystemInfo::systemOS();
    if (os == 0 || os == 1 || (os == 2 && ZeSystemInfo::canOnlyUseWayland()))
        return QPixmap(QLatin1String(kStockPicture));
    return screenshotFromService(ok);
}

#include "moc_ScreenGrabber.cpp"
