#pragma once

#include <QWidget>

/// The save dialog of the annotation tool bar: it reports the folder the user chose for annotated
/// pictures. Until the annotation tools land nothing makes it; the handler answers none.
class annotation_toolbar_save : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(annotation_toolbar_save)
public:
    explicit annotation_toolbar_save(QWidget *parent = nullptr);

Q_SIGNALS:
    /// A folder was chosen (never empty when the dialog emits it).
    void saveFileFolderPath(QString path);
};
