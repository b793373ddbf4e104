#pragma once

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QTableView>

/// A table view that reports which cell the pointer is over: entering a cell, moving within it and
/// leaving it (also when the pointer leaves the view). It watches its own viewport with mouse
/// tracking on. GUI thread only.
class ZeTableView : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeTableView)
public:
    explicit ZeTableView(QWidget *parent = nullptr);
    ~ZeTableView() override;

Q_SIGNALS:
    void onHoverEnter(QModelIndex index);
    void onHoverMove(QModelIndex index);
    void onHoverLeave(QModelIndex index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _leaveHovered();

    QPersistentModelIndex _hovered;
};
