#include "AnnotationHandler.h"

#include "Annotation_ToolBar.h"
#include "annotation_toolbar_save.h"

AnnotationHandler *AnnotationHandler::getInstance()
{
    static AnnotationHandler handler;
    return &handler;
}

void AnnotationHandler::setToolbars(Annotation_ToolBar *toolBar, annotation_toolbar_save *save)
{
    _toolBar = toolBar;
    _save = save;
}
