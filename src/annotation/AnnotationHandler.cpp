#include "AnnotationHandler.h"

#include "Annotation_ToolBar.h"
#include "annotation_toolbar_save.h"

#include <QCoreApplication>

AnnotationHandler *AnnotationHandler::getInstance()
{
    static AnnotationHandler handler;
    return &handler;
}

AnnotationHandler::AnnotationHandler()
    : _toolBar(new Annotation_ToolBar(nullptr))
    , _save(new annotation_toolbar_save(nullptr))
{
    _toolBar->move(100, 50);
    _toolBar->hide();
    _save->hide();
}

AnnotationHandler::~AnnotationHandler()
{
    // The handler dies at exit, usually after the application object; widgets cannot be deleted
    // then, and the process is ending anyway.
    if (!QCoreApplication::instance())
        return;
    _toolBar->close();
    delete _toolBar;
    delete _save;
}

void AnnotationHandler::showAnnotationToolbar()
{
    _toolBar->show();
    _toolBar->raise();
}

void AnnotationHandler::hideAnnotationToolbar()
{
    _toolBar->hide();
}

void AnnotationHandler::moveAnnotationToolbarPos(QPoint pos)
{
    _toolBar->move(pos);
}

void AnnotationHandler::resumeAnnotationInitAction()
{
    _toolBar->resumeAnnotationAction();
}

void AnnotationHandler::resumeAnnotationMouse()
{
    _toolBar->resumeAnnotationMouse();
}

void AnnotationHandler::saveSetFileFolderName(QString &name)
{
    _save->setFileFolderName(name);
}

void AnnotationHandler::saveShowDialog()
{
    _save->setWindowModality(Qt::ApplicationModal);
    _save->show();
    _save->raise();
}

bool AnnotationHandler::saveIsShow() const
{
    return !_save->isHidden();
}
