#pragma once

class MyLiveWebEnginePage;
class QGridLayout;
class QWidget;
class ZeWebView;
class ZeWebViewDynUpsModule;

/// The web view that fills the home window's meetings and live pages: a grid without margins or
/// spacing, made with the page, and the view of the page's module in it, made on first use, whose
/// own data handler and link-reading page come with it. The page connects what it reads.
class ZeHomePageView
{
public:
    struct Made
    {
        ZeWebView *view;
        MyLiveWebEnginePage *page;
    };

    /// The page's grid ("gridLayout"), empty until the view is made.
    static QGridLayout *makeGrid(QWidget *page);
    /// The view, a child of `page`, in `grid`.
    static Made makeView(QWidget *page, ZeWebViewDynUpsModule *module, QGridLayout *grid);

private:
    ZeHomePageView() = delete;
};
