#include "ZeLinkOpener.h"

#include "UILogImpl.h"
#include "ZeToast.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace {

const QStringList kWebSchemes{QStringLiteral("http"), QStringLiteral("https")};

// The host in its ASCII form: a name in another script is logged as the resolver reads it.
QByteArray linkHostForLog(const QUrl &url)
{
    return (url.scheme() + QStringLiteral("://") + url.host(QUrl::EncodeUnicode)).toUtf8();
}

// A web link names a page only with a host; one that does not parse has no text at all.
bool linkIsOpenable(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty();
}

} // namespace

ZeLinkOpener *ZeLinkOpener::instance()
{
    static QPointer<ZeLinkOpener> opener;
    if (!opener)
        opener = new ZeLinkOpener;
    return opener;
}

ZeLinkOpener::ZeLinkOpener()
{
    // Goes with the application object, and the opening programs still running with it.
    setParent(qApp);
}

void ZeLinkOpener::install()
{
    for (const QString &scheme : kWebSchemes)
        QDesktopServices::setUrlHandler(scheme, instance(), "open");
}

void ZeLinkOpener::uninstall()
{
    for (const QString &scheme : kWebSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

QString ZeLinkOpener::opener()
{
    return QStringLiteral("xdg-open");
}

void ZeLinkOpener::open(const QUrl &url)
{
    if (!linkIsOpenable(url)) {
        // Neither the desktop nor the user could do anything with it: nothing is run or copied.
        // The parser's message would quote the whole address, its query too: not logged.
        UILogImpl("UI", 1, "%s: refused a %s link whose address is not valid", "ZeLinkOpener",
                  url.scheme().toUtf8().constData());
        ZeToast::instance()->show(nullptr, tr("无法打开链接：链接地址无效"));
        Q_EMIT sigNotOpened(url);
        return;
    }
    UILogImpl("UI", 2, "%s: opening %s in the desktop's browser", "ZeLinkOpener", linkHostForLog(url).constData());
    auto *process = new QProcess(this);
    // Its complaint still reaches the terminal; a browser it keeps in the foreground writes nowhere.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::errorOccurred, this, [this, process, url](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        _notOpened(url, opener() + QStringLiteral(" is missing"));
        process->deleteLater();
    });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process, url](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit)
                    _notOpened(url, opener() + QStringLiteral(" ended abnormally"));
                else if (code != 0)
                    _notOpened(url, QStringLiteral("%1 ended with %2").arg(opener()).arg(code));
                process->deleteLater();
            });
    process->start(opener(), {url.toString(QUrl::FullyEncoded)});
}

void ZeLinkOpener::_notOpened(const QUrl &url, const QString &why)
{
    UILogImpl("UI", 1, "%s: the desktop could not open %s (%s); its address is on the clipboard", "ZeLinkOpener",
              linkHostForLog(url).constData(), why.toUtf8().constData());
    // The address as a browser takes it: encoded, so that no character shows other than it is
    // (a right-to-left override, a look-alike), and without the user information it may carry
    // (a password), which the clipboard would hand to any program that asks.
    QApplication::clipboard()->setText(url.toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded));
    ZeToast::instance()->show(nullptr, tr("无法打开链接，链接地址已复制，可粘贴到浏览器中打开"));
    Q_EMIT sigNotOpened(url);
}
