#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DouleClickBaseWidget;
}

/// A plain widget that lets double clicks through to its parent. GUI thread only.
class DouleClickBaseWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DouleClickBaseWidget)
public:
    explicit DouleClickBaseWidget(QWidget *parent = nullptr);
    ~DouleClickBaseWidget() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<Ui::DouleClickBaseWidget> const _ui;
};
