#include "Annotation.h"

#include "Annotation_ToolBar.h"

Annotation::Annotation(Annotation_ToolBar *toolBar, bool /*flag*/, QWidget *parent, QPoint origin)
    : QWidget(parent)
    , _toolBar(toolBar)
{
    setObjectName(QStringLiteral("Annotation"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Until strokes are drawn the overlay must not swallow clicks meant for the content.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    move(origin);
}

void Annotation::setVideoCellContentInfo(const QString &callUri, bool matchContent, bool /*flag*/)
{
    _callUri = callUri;
    _matchContent = matchContent;
    // The overlay starts with the mouse tool until the tool bar's tools land.
    Q_EMIT sigAnnotationRecvContentAction(AnnotationActionMouse);
}

void Annotation::setContentGeometry(const QSize &view, const QSize &content)
{
    _viewSize = view;
    _contentSize = content;
    setFixedSize(view);
}

void Annotation::setRect(QRect view, QRect content)
{
    _viewRect = view;
    _contentRect = content;
}

void Annotation::isToolbarHide(bool hide)
{
    _toolbarHidden = hide;
    ++_toolbarHideCount;
}

#include "moc_Annotation.cpp"
