#pragma once

#include "AnnotationAction.h"
#include "Annotation_ToolBar.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

/// A transparent overlay laid over one shared-content picture, on which participants draw. The
/// cell that shows the content owns it and keeps it bound to the content stream and fitted to the
/// picture. This overlay keeps what it is given and draws no strokes yet; mouse input passes
/// through it. GUI thread only.
class Annotation : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(Annotation)
public:
    Annotation(Annotation_ToolBar *toolBar, bool flag, QWidget *parent, QPoint origin);

    void setVideoCellContentInfo(const QString &callUri, bool matchContent, bool flag);
    void setContentGeometry(const QSize &view, const QSize &content);
    void setRect(QRect view, QRect content);
    void isToolbarHide(bool hide);

    QString contentCallUri() const { return _callUri; }
    bool matchContent() const { return _matchContent; }
    QSize viewSize() const { return _viewSize; }
    QSize contentSize() const { return _contentSize; }
    QRect viewRect() const { return _viewRect; }
    QRect contentRect() const { return _contentRect; }
    bool toolbarHidden() const { return _toolbarHidden; }
    int toolbarHideCount() const { return _toolbarHideCount; }
    Annotation_ToolBar *toolBar() const { return _toolBar; }

    /// Set by the cell while it sits in a dual-screen window.
    bool dualWindow = false;

Q_SIGNALS:
    void sigAnnotationRecvContentAction(AnnotationAction action);

private:
    QPointer<Annotation_ToolBar> _toolBar;
    QString _callUri;
    bool _matchContent = false;
    QSize _viewSize;
    QSize _contentSize;
    QRect _viewRect;
    QRect _contentRect;
    bool _toolbarHidden = false;
    int _toolbarHideCount = 0;
};
