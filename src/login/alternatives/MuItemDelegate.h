#pragma once

#include "BaseQStyleItemDelegate.h"

/// Paints a row of the country-code picker from its `PhoneAreaItem` at Qt::UserRole + 1: mode 0 the
/// name left and the code right-aligned, mode 1 the code left and the name right; hovered and
/// selected rows are shaded. Rows are 25 pixels high. GUI thread only.
class MuItemDelegate : public BaseQStyleItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(MuItemDelegate)
public:
    explicit MuItemDelegate(QObject *parent);
    ~MuItemDelegate() override;

    void setMode(int mode) { _mode = mode; }
    int mode() const { return _mode; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int _mode = 0;
};
