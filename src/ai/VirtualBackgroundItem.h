#pragma once

#include <QAbstractItemDelegate>
#include <QPoint>
#include <QSize>

/// Draws one background tile of the effects panel (none, add, blur, a built-in, service or own
/// picture) from the `AIItem` its model item holds under `Qt::UserRole + 1`, and turns left-button
/// releases into clicks: on the close mark of a hovered own picture `onDidClickCloseBtn`, anywhere
/// else `onDidClick`. Keeps no record of its own. GUI thread only.
class VirtualBackgroundItem : public QAbstractItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(VirtualBackgroundItem)
public:
    /// `size` is the picture area, `offset` the space between the cell's edge and the tile;
    /// `centredAdd` lays out the add entry for the home window's larger tiles.
    VirtualBackgroundItem(QSize size, QPoint offset, QWidget *parent, bool centredAdd);
    ~VirtualBackgroundItem() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void onDidClick(QModelIndex index);
    void onDidClickCloseBtn(QModelIndex index);

private:
    void _paintPlain(QPainter *painter, const QRect &area, bool selected) const;
    void _paintAdd(QPainter *painter, const QRect &area, const QRect &inner, bool hovered) const;

    const int _border = 2;
    QPoint _offset;
    const int _radius = 4;
    const int _closeSize = 14;
    QSize _size;
    bool _centredAdd = false;
};
