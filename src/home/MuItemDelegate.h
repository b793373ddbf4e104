#pragma once

#include "BaseQStyleItemDelegate.h"

class QPainter;

namespace ShareScreenA {

/// Draws the rows of the share-screen page's drop-down: name on the left, number on the right,
/// the first hit of the page's search text in each coloured. Holds no data: it reads the search
/// text from the page, its parent object. GUI thread only.
class MuItemDelegate : public BaseQStyleItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(MuItemDelegate)
public:
    explicit MuItemDelegate(QObject *parent = nullptr);
    ~MuItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace ShareScreenA
