#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

/// The spinning picture of the loading overlay: a quarter turn every 225 ms while loading; the
/// picture keeps its angle between runs. GUI thread only.
class ZeLoadingWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeLoadingWidget)
public:
    explicit ZeLoadingWidget(QWidget *parent = nullptr);
    ~ZeLoadingWidget() override;

    void startLoading();
    void stopLoading();
    bool isLoading() const { return _loading; }
    int angle() const { return _angle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void _onTimeout();

private:
    QImage _image;
    QTimer *_timer = nullptr;
    bool _loading = false;
    int _angle = 0;
};
