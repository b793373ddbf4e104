#include "ZeMeetingWindowSeam.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

ZeMeetingWindowSeam *ZeMeetingWindowSeam::create(bool enableShareJoinMeeting, QWidget *parent)
{
    Q_UNUSED(parent)
    return new ZeMeetingWindowSeam(enableShareJoinMeeting);
}

ZeMeetingWindowSeam::ZeMeetingWindowSeam(bool shareJoin)
    : _window(new QWidget(nullptr, Qt::Window))
    , _shareJoin(shareJoin)
{
    _window->setObjectName(QStringLiteral("ZeMeetingWindowSeam"));
    _window->setWindowTitle(tr("会议"));
    _window->resize(360, 96);
    auto *row = new QHBoxLayout(_window);
    _title = new QLabel(_window);
    _title->setObjectName(QStringLiteral("lb_meeting"));
    auto *hangUp = new QPushButton(tr("离开会议"), _window);
    hangUp->setObjectName(QStringLiteral("bt_hangup"));
    row->addWidget(_title, 1);
    row->addWidget(hangUp);
    connect(hangUp, &QPushButton::clicked, this, [] { OrvaSdkAdaptor::getInstance()->dropCall(); });
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfStateChanged, this,
            &ZeMeetingWindowSeam::_onCallState);
}

ZeMeetingWindowSeam::~ZeMeetingWindowSeam()
{
    delete _window;
}

void ZeMeetingWindowSeam::makeCall(const QString &number, const QString &name, const QString &pwd, bool muteCamera,
                                   bool muteMic, const QString &liveId, const QString &scheduleId,
                                   OrvaSDK::ZeCallMode callMode, bool ignoreAV)
{
    Q_UNUSED(ignoreAV)
    _number = number;
    _title->setText(tr("会议号：%1").arg(number));
    _window->show();
    UILogImpl("UI", 2, "%s number:%s mode:%d", __FUNCTION__, number.toUtf8().constData(), int(callMode));
    OrvaSdkAdaptor::getInstance()->makeCall(number.toStdString(), pwd.toStdString(), callMode, name.toStdString(),
                                            liveId.toStdString(), scheduleId.toStdString(), muteCamera, muteMic);
}

void ZeMeetingWindowSeam::show()
{
    _window->show();
}

void ZeMeetingWindowSeam::hide()
{
    _window->hide();
}

bool ZeMeetingWindowSeam::isShown() const
{
    return _window->isVisible();
}

void ZeMeetingWindowSeam::closeWindow(ZeMeetingWindowSeamCloseFrom from)
{
    UILogImpl("UI", 2, "%s from:%d", __FUNCTION__, int(from));
    _closing = true;
    _window->hide();
    if (!_finished)
        OrvaSdkAdaptor::getInstance()->dropCall();
    deleteLater();
}

void ZeMeetingWindowSeam::onMeetingInvited(const QString &displayName, const OrvaSDK::ZeCallInfo &info,
                                           bool cameraMute, bool micMute)
{
    // The incoming-call page belongs to the meeting library: the seam accepts at once.
    Q_UNUSED(displayName)
    _number = QString::fromUtf8(info.callNumber.c_str());
    _title->setText(tr("会议号：%1").arg(_number));
    _window->show();
    OrvaSdkAdaptor::getInstance()->acceptCall(cameraMute, micMute);
    Q_EMIT sigAcceptedCall();
}

void ZeMeetingWindowSeam::_onCallState(const OrvaSDK::ZeCallStateInfo &info)
{
    if (info.callState == 0) {
        _connected = true;
        return;
    }
    if (info.callState != 1 || _finished || _closing)
        return;
    _finished = true;
    _window->hide();
    Q_EMIT sigMeetingFinished(QString::fromUtf8(info.disconnectReason.c_str()));
}
