#pragma once

#include <QWidget>

class QGridLayout;

/// The overlay layer of one video cell: a transparent widget whose one grid cell stacks every
/// overlay (state, name strip, watermark, frames, face marks, annotation). The cell moves it into
/// a host above native video while video is shown.
class ZeVideoCoverProxyWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeVideoCoverProxyWidget)
public:
    explicit ZeVideoCoverProxyWidget(QWidget *parent = nullptr);

    void addWidget(QWidget *widget, Qt::Alignment alignment) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QGridLayout *_layout = nullptr;
};
