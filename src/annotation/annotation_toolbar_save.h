#pragma once

#include "BaseFramelessWidget.h"

#include <QDateTime>
#include <QModelIndex>

#include <functional>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeView;

/// Asks where the pictures of annotated content go: the user picks a folder from the file
/// system's tree, a new sub-folder named after the meeting and the moment is made in it, and its
/// path is announced; the listeners write the pictures. One per process (AnnotationHandler),
/// hidden between uses; the chosen folder survives between uses. GUI thread only.
class annotation_toolbar_save : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(annotation_toolbar_save)
public:
    explicit annotation_toolbar_save(QWidget *parent = nullptr);
    ~annotation_toolbar_save() override;

    /// The first part of the new sub-folder's name (the meeting number); made safe for a name.
    void setFileFolderName(QString &name);
    /// Replaces the clock that stamps the sub-folder's name; for tests.
    void setClock(std::function<QDateTime()> clock);
    /// Remembers a folder as if it was clicked in the tree.
    void chooseFolder(const QString &path);

    QTreeView *folderTree() const { return _tree; }
    QFileSystemModel *folderModel() const { return _model; }
    QString chosenPath() const { return _chosenPath; }

Q_SIGNALS:
    /// The made sub-folder's path, or an empty text when the user cancels or it cannot be made.
    void saveFileFolderPath(QString path);

private Q_SLOTS:
    void on_right_clicked();
    void on_cancel_clicked();
    void on_title_cancel_clicked();

private:
    void _onFolderClicked(const QModelIndex &index);
    void _retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *_titleLabel = nullptr;
    QLabel *_label = nullptr;
    QLabel *_label2 = nullptr;
    QPushButton *_right = nullptr;
    QPushButton *_cancel = nullptr;
    QToolButton *_titleCancel = nullptr;
    QFileSystemModel *_model = nullptr;
    QTreeView *_tree = nullptr;
    QString _folderName;
    QPersistentModelIndex _chosenIndex;
    QString _chosenPath;
    bool _folderChosen = false;
    std::function<QDateTime()> _clock;
};
