#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QListWidget;

namespace Ui {
class BasePullWidget;
}

/// The drop-down list popup of the proxy dialog: one row per given text; a press on a row reports
/// its index. GUI thread only; owned by its Qt parent.
class BasePullWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BasePullWidget)
public:
    /// `items` may be null (an empty list); it is read only here.
    BasePullWidget(QWidget *parent, const QList<QString> *items);
    ~BasePullWidget() override;

    QListWidget *listWidget() const { return _list; }

Q_SIGNALS:
    void listClicked(int index);

private:
    std::unique_ptr<Ui::BasePullWidget> const _ui;
    QListWidget *_list = nullptr;
};
