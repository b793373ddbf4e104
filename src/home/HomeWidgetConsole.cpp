// The host console: the home window asks the engine for the console's address, adds the meeting
// or live identifier to it and keeps at most one console window; and the return to the live page
// when a live meeting is closed or quit.

#include "HomeWidget.h"

#include "CompereWindow.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "Ui_HomeWidget.h"

#include <QStackedWidget>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int kLivePageIndex = 4;

// An identifier goes into the address percent-encoded, so that "&" or "#" in it cannot add query
// items or cut the query; digits and letters are unchanged.
QString encoded(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

QString HomeWidget::compereAddress(const QString &url, bool fromLive, const QString &scheduledMeetingId,
                                   const QString &liveId)
{
    QString address = url;
    if (!fromLive) {
        const int amp = address.indexOf(QLatin1Char('&'));
        if (amp >= 0)
            address.insert(amp + 1,
                           QStringLiteral("scheduledMeetingId=") + encoded(scheduledMeetingId) + QLatin1Char('&'));
    } else if (!liveId.isEmpty()) {
        address += QStringLiteral("&scheduledMeetingId=") + encoded(liveId);
    }
    return address;
}

CompereWindow *HomeWidget::compereWindow() const
{
    return _compereWindow;
}

void HomeWidget::onCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name)
{
    _meetingControlFromLive = false;
    _compereScheduleId = scheduledMeetingId;
    _compereName = name;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // One request, one answer: the connection lives until the answer arrives.
    connect(bridge, &OrvaSdkAdaptor::sigHostMeetingUrl, this, &HomeWidget::onHostMeetingUrl, Qt::UniqueConnection);
    _hostUrlAwaited = true;
    bridge->getHostMeetingUrl(meetingNum);
}

void HomeWidget::onMyLiveOpenMeetingControl(const QString &requestUrl)
{
    const QUrl request(requestUrl);
    if (!request.isValid())
        UILogImpl("UI", 1, "%s: the request address is not valid; no live id or number", __FUNCTION__);
    QString liveId;
    QString confNo;
    const auto items = QUrlQuery(request).queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        if (item.first == QLatin1String("liveId"))
            liveId = item.second;
        else if (item.first == QLatin1String("confNo"))
            confNo = item.second;
    }
    _meetingControlFromLive = true;
    _liveId = liveId;
    _liveConfNo = confNo;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigHostMeetingUrl, this, &HomeWidget::onHostMeetingUrl, Qt::UniqueConnection);
    _hostUrlAwaited = true;
    bridge->getHostMeetingUrl(confNo);
}

void HomeWidget::onHostMeetingUrl(const QString &url)
{
    disconnect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigHostMeetingUrl, this, &HomeWidget::onHostMeetingUrl);
    // The engine answers on its own thread: a second answer queued before this one was taken still
    // arrives after the disconnect. One request takes one answer.
    if (!_hostUrlAwaited) {
        UILogImpl("UI", 2, "%s: an answer nobody waits for is dropped", __FUNCTION__);
        return;
    }
    _hostUrlAwaited = false;
    showCompereWindow(QString(), compereAddress(url, _meetingControlFromLive, _compereScheduleId, _liveId));
}

void HomeWidget::showCompereWindow(const QString &title, const QString &url)
{
    if (_compereWindow) {
        _compereWindow->close();
        _compereWindow->deleteLater();
        _compereWindow = nullptr;
    }
    _compereWindow = new CompereWindow(nullptr);
    _compereWindow->setObjectName(QStringLiteral("homeCompereWindow"));
    _compereWindow->loadCompere(title, url, false);
}

void HomeWidget::deleteCompereWindow()
{
    if (!_compereWindow)
        return;
    _compereWindow->reset();
    _compereWindow->hide();
    _compereWindow->deleteLater();
    _compereWindow = nullptr;
}

void HomeWidget::onCloseLive()
{
    _ui->confStackedWidget->setCurrentIndex(kLivePageIndex);
    changeBtnSelectedState(kLivePageIndex);
    Q_EMIT sigStackCurrentIndexChanged(-1, kLivePageIndex);
    _report("newLive");
}

void HomeWidget::onLiveEnd()
{
    onCloseLive();
}
