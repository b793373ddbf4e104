#pragma once

#include "BaseQStyleItemDelegate.h"

#include <QString>

class QPainter;
class QRectF;

/// Draws the rows of the join page's recent-call list: avatar with a call-kind badge, name, number
/// and time, the first hit of the page's search text highlighted, and on hover a call button (an
/// enter button for the user's own meeting room). Turns mouse actions on a row into
/// `callButtonClicked` (join with the row) and `itemClicked` (pick the row); one gesture asks to
/// join at most once. Rows carry their `ZeCallRecord` under Qt::UserRole + 1. GUI thread only.
class CallRecordItem : public BaseQStyleItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(CallRecordItem)
public:
    static constexpr int RecordRole = Qt::UserRole + 1;

    explicit CallRecordItem(QObject *parent = nullptr);
    ~CallRecordItem() override;

    /// The text to highlight; the page repaints the list.
    void searchText(const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    /// The button of a row: the enter button for the own room, the call button otherwise.
    QRect buttonRect(const QRect &row, bool ownRoom) const;

private:
    void _drawHilightText(QPainter &painter, QString &text, QRectF &rect) const;

    QString _searchText;
    // A double-click is release, double-click, release: the page must join once for it.
    bool _lastReleaseJoined = false;
    bool _swallowRelease = false;
};
