#include "annotation_toolbar_save.h"

annotation_toolbar_save::annotation_toolbar_save(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("annotation_toolbar_save"));
}

#include "moc_annotation_toolbar_save.cpp"
