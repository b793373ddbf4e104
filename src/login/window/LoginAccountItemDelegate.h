#pragma once

#include <QImage>
#include <QStyledItemDelegate>

/// Draws the rows of the remembered-account drop-down: the account, and on the hovered or selected
/// row a blue background with a delete icon; a left press on the icon asks to forget that row's
/// account. GUI thread only.
class LoginAccountItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(LoginAccountItemDelegate)
public:
    explicit LoginAccountItemDelegate(QObject *parent = nullptr);
    ~LoginAccountItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// The 12 x 12 square of a row's delete icon.
    static QRect deleteIconRect(const QRect &row);

    /// A left press inside a row's delete icon emits `removeItem`; every left press is consumed.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void removeItem(int index);

private:
    QImage _deleteIcon;
};
