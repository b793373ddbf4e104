#pragma once

#include <QAbstractItemDelegate>
#include <QPoint>
#include <QSize>

/// Draws one beauty or filter tile of the effects panel (a square picture with the preset's name
/// below) from the `AIItem` under `Qt::UserRole + 1`, and turns left-button releases into
/// `onDidClick`. GUI thread only.
class VideoEffectItem : public QAbstractItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoEffectItem)
public:
    /// Only the width of `size` is used (tiles are square); `iconStyle` centres a small icon
    /// (beauty) instead of filling the tile with the picture (filter).
    VideoEffectItem(QSize size, QPoint offset, bool iconStyle, QObject *parent);
    ~VideoEffectItem() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void onDidClick(QModelIndex index);

private:
    int _side = 0;
    const int _gap = 2;
    int _textHeight = 18;
    int _fontSize = 12;
    const int _radius = 5;
    QPoint _offset;
    bool _iconStyle = true;
};
