#include "Annotation_ToolBar.h"

Annotation_ToolBar::Annotation_ToolBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Annotation_ToolBar"));
}

#include "moc_Annotation_ToolBar.cpp"
