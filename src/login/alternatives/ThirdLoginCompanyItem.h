#pragma once

#include "BaseQStyleItemDelegate.h"

/// Paints a row of the sign-on window's provider list: the provider's name on a light row, the
/// selected row filled. The provider record is the row's data at Qt::UserRole + 1. GUI thread only.
class ThirdLoginCompanyItem : public BaseQStyleItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(ThirdLoginCompanyItem)
public:
    explicit ThirdLoginCompanyItem(QObject *parent);
    ~ThirdLoginCompanyItem() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
