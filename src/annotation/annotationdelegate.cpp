#include "annotationdelegate.h"

#include "Annotation_ToolBar.h"

#include <QWidget>

annotationdelegate::annotationdelegate(QWidget *frame, int sideBarWidth, int topBarWidth, bool appShare)
    : QObject(frame)
    , _frame(frame)
    , _sideBarWidth(sideBarWidth)
    , _topBarWidth(topBarWidth)
    , _appShare(appShare)
{
    setObjectName(QStringLiteral("annotationdelegate"));
}

annotationdelegate::~annotationdelegate() = default;

void annotationdelegate::updateAnnotation(int x, int y, int width, int height)
{
    _area = QRect(x, y, width, height);
}

void annotationdelegate::updateMonitorName(const QString &name)
{
    _monitorName = name;
}

void annotationdelegate::isMonitorShare(Annotation_ToolBar *toolBar, bool screenFound, bool contentLive, bool active)
{
    _toolBar = toolBar;
    _monitorShare = true;
    _screenFound = screenFound;
    _contentLive = contentLive;
    _active = active;
}

void annotationdelegate::setContentPause(int state)
{
    _pauseState = state;
    ++_pauseCalls;
}

void annotationdelegate::closeReady()
{
    _closed = true;
}

#include "moc_annotationdelegate.cpp"
