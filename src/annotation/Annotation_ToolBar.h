#pragma once

#include <QWidget>

/// The shared annotation tool bar that the meeting window hands to the content cells. Until the
/// tools land it is an empty widget: the cells only pass it on to their overlays.
class Annotation_ToolBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(Annotation_ToolBar)
public:
    explicit Annotation_ToolBar(QWidget *parent = nullptr);
};
