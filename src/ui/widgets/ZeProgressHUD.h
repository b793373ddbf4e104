#pragma once

#include "BaseWidget.h"

#include <memory>

namespace Ui {
class ZeProgressHUD;
}

/// The loading overlay a window lays over itself while it waits (a proxy test): a dark box with a
/// spinner and a message on a full-size, optionally dimmed backdrop that follows the parent's size.
/// A parent is required; the overlay starts hidden. GUI thread only.
class ZeProgressHUD : public BaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeProgressHUD)
public:
    explicit ZeProgressHUD(QWidget *parent);
    ~ZeProgressHUD() override;

    void startLoading();
    void stopLoading();
    void setLoadingText(const QString &text);
    void setBackgroundEnabled(bool on);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::ZeProgressHUD> const _ui;
};
