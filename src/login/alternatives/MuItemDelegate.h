#pragma once

#include "BaseQStyleItemDelegate.h"

/// Paints a row of the country-code picker from its `PhoneAreaItem` at Qt::UserRole + 1: mode 0 the
/// name left and the code right-aligned, mode 1 the code left and the name right; hovered and
/// selected rows are shaded. Rows are 25 pixels high. A name longer than its column takes the room
/// the row has beside the code; only one that the whole row cannot hold is shortened, whole in its
/// tooltip. GUI thread only.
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
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    struct Row
    {
        QRect codeBox;
        QString code;
        QRect nameBox;
        QString name; // as painted: shortened only where the row cannot hold it whole
        bool shortened = false;
        QString wholeName;
    };
    QFont _font() const;
    Row _layOut(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    int _mode = 0;
};
