#pragma once

#include "BaseQStyleItemDelegate.h"

#include <QString>

class QPainter;
class QRectF;

/// Draws the rows of the host page's drop-down of recent calls: the name on the left, the number
/// on the right, the first hit of the typed text coloured in each. Rows carry their `ZeCallRecord`
/// under Qt::UserRole + 1. GUI thread only.
class HostMeetingItem : public BaseQStyleItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(HostMeetingItem)
public:
    explicit HostMeetingItem(QObject *parent = nullptr);
    ~HostMeetingItem() override;

    void searchText(const QString &text);
    QString currentSearchText() const { return _searchText; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void _drawHilightText(QPainter &painter, QString &text, QRectF &rect, Qt::AlignmentFlag alignment) const;

    QString _searchText;
};
