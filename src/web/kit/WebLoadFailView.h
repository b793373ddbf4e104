#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class WebLoadFailView;
}

/// The panel a web view lays over itself after a page failed to load: an icon, two lines of text
/// and a refresh button. A child of the web view's parent, placed by the view. GUI thread only.
class WebLoadFailView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(WebLoadFailView)
public:
    explicit WebLoadFailView(QWidget *parent = nullptr);
    ~WebLoadFailView() override;

Q_SIGNALS:
    void sigRefreshBtnDidClicked();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_btn_refresh_clicked();

private:
    std::unique_ptr<Ui::WebLoadFailView> _ui;
};
