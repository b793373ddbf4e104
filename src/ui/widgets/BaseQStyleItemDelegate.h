#pragma once

#include <QModelIndex>
#include <QStyledItemDelegate>

/// The base of the list item delegates (call history, meeting lists, share-screen list, enterprise
/// list). Derived delegates emit the two signals from their own mouse handling. GUI thread only.
class BaseQStyleItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseQStyleItemDelegate)
public:
    explicit BaseQStyleItemDelegate(QObject *parent = nullptr);
    ~BaseQStyleItemDelegate() override;

    void setScaleRatio(double ratio);
    /// value × ratio, rounded half up for positive values.
    int scaleValue(int value) const;

Q_SIGNALS:
    void callButtonClicked(QModelIndex index);
    void itemClicked(QModelIndex index);

private:
    double _scaleRatio = 1.0;
};
