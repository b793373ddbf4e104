#pragma once

#include <QWidget>

#include <functional>

class QLabel;
namespace Ui {
class ContentShareWidget;
}

/// A full-area panel telling that the connection is up, with one button to start or stop sharing
/// content. It decides nothing: each press runs the owner's callback, and the owner says through
/// `setShareStatus` whether sharing is on. GUI thread only.
class ContentShareWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ContentShareWidget)
public:
    ContentShareWidget(std::function<void()> onShareClicked, QWidget *parent);
    ~ContentShareWidget() override;

    /// Shows the stop look (true) or the start look (false), and the panel itself.
    void setShareStatus(bool sharing);
    /// Has no effect: unlike the strip's panel, this one is never locked.
    void setLocked(bool locked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::ContentShareWidget *_ui;
    QLabel *_background = nullptr; // always covers the whole panel, beneath everything
};
