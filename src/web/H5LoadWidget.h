#pragma once

#include "BaseFramelessDialog.h"

#include <QUrl>

#include <functional>
#include <memory>

class QPushButton;
class ZeWebEnginePage;
class ZeWebView;

namespace Ui {
class H5LoadWidget;
}

/// A small frameless dialog for one service page in a web view, in one of two forms. The plain
/// form (800 by 500, a dark strip with minimise and close) shows the enterprise sign-on page; the
/// web page manager keeps one hidden. The schedule-detail form (520 by 310, a corner close button)
/// shows a scheduled meeting's details and closes itself when a page link starts a meeting or
/// opens meeting control, and when the page reports that scheduling has finished. Every close of
/// its own goes through `closeClick`, which emits `sigH5LoadViewClose`; closing does not delete
/// it, its owner does. GUI thread only.
class H5LoadWidget : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(H5LoadWidget)
public:
    /// Makes the page the window's view shows; the page's Qt parent is the view.
    using PageMaker = std::function<ZeWebEnginePage *(ZeWebView *view)>;

    /// `closeWhenScheduled`: the schedule-detail form. `pageMaker` gives the view a page type of
    /// the caller's (the sign-on window's); without one the view has the plain page type.
    H5LoadWidget(QWidget *parent, bool closeWhenScheduled, const PageMaker &pageMaker = PageMaker());
    ~H5LoadWidget() override;

    void loadUrl(const QUrl &url);

    // What owners and tests look at
    QUrl url() const { return _url; }
    bool closesWhenScheduleFinishes() const { return _closeWhenScheduled; }
    /// The window's view, made on first use (the first load, or the first show): the page
    /// manager's window, which nothing shows, holds no page of the web engine.
    ZeWebView *webView();
    QPushButton *cornerCloseButton() const { return _cornerClose; }

Q_SIGNALS:
    void sigH5LoadViewClose();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void closeClick();
    void onScheduleMeetingFinished();
    void onBTMAXClicked();

private:
    void _makeWebView();

    std::unique_ptr<Ui::H5LoadWidget> _ui;
    bool _isMax = false;
    bool _closeWhenScheduled = false;
    PageMaker _pageMaker;
    ZeWebView *_webView = nullptr;         // in the form's layout, made by webView()
    QPushButton *_cornerClose = nullptr;   // schedule-detail form only
    bool _closeReported = false;           // since the last show
    QUrl _url;
};
