#pragma once

#include <QWidget>

/// The frame around the active speaker's cell; the cell keeps it as large as itself.
class ZeBlueRectWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeBlueRectWidget)
public:
    explicit ZeBlueRectWidget(QWidget *parent = nullptr);

    void setPaintFlag(bool paint);
    bool paintFlag() const { return _paintFlag; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _paintFlag = false;
};
