#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QListView;

namespace Ui {
class BaseScrollBar;
}

/// A slim scroll bar (up button, slider, down button) that a list view carries at its right edge,
/// kept in step with the view's own vertical scroll bar. GUI thread only; once bound it is a child of
/// the view.
class BaseScrollBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseScrollBar)
public:
    explicit BaseScrollBar(QWidget *parent = nullptr);
    ~BaseScrollBar() override;

    /// A null view is ignored.
    void bindListView(QListView *view);
    QString readStyleSheet(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_up_bt_clicked();
    void on_down_bt_clicked();
    void on_up_bt_pressed();
    void on_up_bt_released();
    void on_down_bt_pressed();
    void on_down_bt_released();

private:
    std::unique_ptr<Ui::BaseScrollBar> const _ui;
    QPointer<QListView> _listView;
};
