#include "ZeHomePageView.h"

#include "MyLiveWebEnginePage.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QGridLayout>

QGridLayout *ZeHomePageView::makeGrid(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

ZeHomePageView::Made ZeHomePageView::makeView(QWidget *page, ZeWebViewDynUpsModule *module, QGridLayout *grid)
{
    auto *view = new ZeWebView(page, module);
    view->setViewDataHandler(new ZeWebViewDataHandlerImpl(view));
    auto *enginePage = new MyLiveWebEnginePage(view);
    view->setPage(enginePage);
    grid->addWidget(view);
    return {view, enginePage};
}
