#include "LayoutTestWindow.h"

#include "OrvaSdkAdaptor.h"
#include "ZeVideoContainerWidget.h"

#include <QVBoxLayout>

LayoutTestWindow::LayoutTestWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("layoutTestWindow"));
    setStyleSheet(QStringLiteral("#layoutTestWindow { background-color: rgb(24, 26, 30); }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _area = new ZeVideoContainerWidget(this);
    layout->addWidget(_area);
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigStreamChanged, this,
            &LayoutTestWindow::_onStreamChanged);
}

void LayoutTestWindow::request(int mode, int pageIndex, int videoCount, int lockedViewId)
{
    _area->setLayoutMode(mode, false);
    const QByteArray id = viewId();
    OrvaSDK::ZeUnityLayoutRequest entry;
    entry.viewId = id.constData();
    entry.layoutMode = mode;
    entry.pageIndex = pageIndex;
    entry.videoCount = videoCount;
    entry.lockedViewId = lockedViewId;
    OrvaSdkAdaptor::getInstance()->changeLayout({entry});
}

void LayoutTestWindow::_onStreamChanged(std::vector<OrvaSDK::ZeVideoStreamInfo> streams)
{
    QVector<OrvaSDK::ZeVideoStreamInfo> mine;
    for (const OrvaSDK::ZeVideoStreamInfo &s : streams) {
        if (QByteArray(s.windowId.c_str()) == viewId())
            mine.append(s);
    }
    ++_answers;
    _lastStreams = mine;
    _area->setVideoStreamList(mine);
}
