#pragma once

#include <QPointer>

class Annotation_ToolBar;
class annotation_toolbar_save;

/// The process-wide owner of the annotation tool bar and its save dialog, which windows outside
/// the annotation library ask for. Until the annotation tools land it holds neither and answers
/// null pointers; callers skip a null bar or dialog. GUI thread only.
class AnnotationHandler
{
    Q_DISABLE_COPY(AnnotationHandler)
public:
    static AnnotationHandler *getInstance();

    /// The shared annotation tool bar, or null.
    Annotation_ToolBar *getAnnotattationToolbarPtr() const { return _toolBar.data(); }
    /// The tool bar's save dialog, or null.
    annotation_toolbar_save *getAnnotationToolbarSavePtr() const { return _save.data(); }
    /// Called by the annotation tools when they make (or drop, with null) their bar and dialog;
    /// neither is owned here.
    void setToolbars(Annotation_ToolBar *toolBar, annotation_toolbar_save *save);

private:
    AnnotationHandler() = default;

    QPointer<Annotation_ToolBar> _toolBar;
    QPointer<annotation_toolbar_save> _save;
};
