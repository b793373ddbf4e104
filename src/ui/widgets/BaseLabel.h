#pragma once

#include <QLabel>

class QAction;
class QMenu;

/// A label whose right-click menu offers copy and select-all, titled in the current interface
/// language (texts a user may want to copy, such as the lines of a meeting invitation). The caller
/// makes its text selectable. GUI thread only.
class BaseLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseLabel)
public:
    explicit BaseLabel(QWidget *parent = nullptr);
    ~BaseLabel() override;

    QMenu *contextMenu() const { return _menu; }
    QAction *copyAction() const { return _copyAction; }
    QAction *selectAllAction() const { return _selectAllAction; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _retitle();
    void _copy();
    void _selectAll();

    QMenu *_menu = nullptr;
    QAction *_copyAction = nullptr;
    QAction *_selectAllAction = nullptr;
};
