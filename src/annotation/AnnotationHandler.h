#pragma once

#include <QPoint>
#include <QString>

class Annotation_ToolBar;
class annotation_toolbar_save;

/// The process-wide owner of the one annotation tool bar and its save dialog. Both are made
/// without a parent on first use and live until the process ends, so every overlay and meeting
/// window shares the same tool and colour. GUI thread only.
class AnnotationHandler
{
    Q_DISABLE_COPY(AnnotationHandler)
public:
    static AnnotationHandler *getInstance();
    virtual ~AnnotationHandler();

    Annotation_ToolBar *getAnnotattationToolbarPtr() const { return _toolBar; }
    annotation_toolbar_save *getAnnotationToolbarSavePtr() const { return _save; }

    void showAnnotationToolbar();
    void hideAnnotationToolbar();
    void moveAnnotationToolbarPos(QPoint pos);
    void resumeAnnotationInitAction();
    void resumeAnnotationMouse();
    void saveSetFileFolderName(QString &name);
    /// Asks for the destination folder, application-modal.
    void saveShowDialog();
    bool saveIsShow() const;

private:
    AnnotationHandler();

    Annotation_ToolBar *_toolBar = nullptr;    // owned
    annotation_toolbar_save *_save = nullptr;  // owned
};
