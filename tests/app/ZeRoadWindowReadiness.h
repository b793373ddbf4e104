#pragma once

#include "DualWindow.h"
#include "LoadingView.h"
#include "NetTestDialog.h"
#include "NetWorkDataShow.h"
#include "OpenGLDisplay.h"
#include "ShareMediaPlayer.h"
#include "ShareOtherSourceVideo.h"
#include "VideoCell.h"
#include "WebLoadFailView.h"
#include "ZePictureCheck.h"
#include "ZeShownWindowRecorder.h"
#include "ZeWebView.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QWebEnginePage>

#include <algorithm>
#include <cstdio>

// When the roads' pictures of the program's windows are taken (ZeShownWindowRecorder): a window
// whose content comes after it is shown is photographed again once that content is there, so that
// the windows page shows what a user sees a moment later rather than a spinner or a black area.
namespace ZeRoadWindowReadiness {

// A cell has drawn a frame when most of its middle is neither its dark background nor grey; a
// meeting shows several participants' video when this many cells have.
constexpr double kFrameShare = 0.5;
constexpr double kMiddle = 0.2;
constexpr int kMeetingCells = 3;
// A painted page is not one colour, as a blank page is: this many of its pixels at least differ
// from its background (a few lines of text on white are thousands; a blank page's edge line, a
// view's width, is not enough). The windows page's check draws its line at the same count.
constexpr int kPagePaintedPixels = 1500;
// How long a road waits for a window's ready picture before it closes the window all the same
// (the windows page's check then refuses the picture that shows nothing).
constexpr int kPictureWaitMs = 20000;
// The network test's page with the engine's levels (its testing page shows a spinner).
constexpr int kNetTestResultPage = 1;

// Before a road closes `window`: its ready picture has been taken, or it has none to wait for.
inline void awaitPicture(QWidget *window)
{
    const QPointer<QWidget> guarded(window);
    if (!QTest::qWaitFor([&guarded] { return !guarded || ZeShownWindowRecorder::settled(guarded); }, kPictureWaitMs))
        std::fprintf(stderr, "the road closes a %s before its content showed\n",
                     qPrintable(ZeShownWindowRecorder::classOf(guarded)));
}

// The cells of `window` that show a stream's picture and have drawn one in `picture`.
inline int drawnCells(QWidget *window, const QImage &picture)
{
    int drawn = 0;
    const QList<VideoCell *> cells = window->findChildren<VideoCell *>();
    for (VideoCell *cell : cells) {
        if (cell->isVisible() && cell->getVideoInfo().videoState == VideoCell::kVideoShown
            && ZePictureCheck::videoShare(picture, ZePictureCheck::areaIn(cell, kMiddle)) > kFrameShare)
            ++drawn;
    }
    return drawn;
}

// The property a page view carries once a load of it failed, until one succeeds.
constexpr char kLoadFailed[] = "zeRoadLoadFailed";

// Notes on each page view of `window` whether its last load failed: a page that could not be
// reached shows the browser's error page or the view's failure panel, which is not its content.
inline void watchLoads(QWidget *window)
{
    const QList<ZeWebView *> views = window->findChildren<ZeWebView *>();
    for (ZeWebView *view : views) {
        if (view->property(kLoadFailed).isValid())
            continue;
        view->setProperty(kLoadFailed, false);
        QObject::connect(view, &QWebEngineView::loadFinished, view,
                         [view](bool ok) { view->setProperty(kLoadFailed, !ok); });
    }
}

// Every page the window shows has loaded (not failed), its spinner is gone and it painted: read
// from the window's own painting, which has the pages' content and nothing laid over it.
inline bool pagesShown(QWidget *window)
{
    const QList<ZeWebView *> views = window->findChildren<ZeWebView *>();
    QImage picture;
    bool any = false;
    for (ZeWebView *view : views) {
        if (!view->isVisible())
            continue;
        any = true;
        if (view->page()->action(QWebEnginePage::Stop)->isEnabled() || view->url().isEmpty())
            return false;
        if (view->loadingView() && view->loadingView()->isVisible())
            return false;
        if (view->property(kLoadFailed).toBool() || (view->loadFailView() && view->loadFailView()->isVisible()))
            return false;
        if (picture.isNull())
            picture = ZePictureCheck::grabbedPicture(window);
        const QRect area = ZePictureCheck::areaIn(view) & picture.rect();
        if (picture.isNull() || area.isEmpty()
            || (1 - ZePictureCheck::mostCommonShare(picture, area)) * area.width() * area.height() < kPagePaintedPixels)
            return false;
    }
    return any;
}

// A page shown, or one loaded to be shown later: the host console and the notice centre load
// theirs hidden and show the view when the page asks for it. Without a rule the window's first
// picture would replace a ready one an earlier road took.
inline bool hasPage(QWidget *window)
{
    const QList<ZeWebView *> views = window->findChildren<ZeWebView *>();
    return std::any_of(views.begin(), views.end(), [](ZeWebView *view) {
        return view->isVisible() || !view->url().isEmpty() || view->page()->action(QWebEnginePage::Stop)->isEnabled();
    });
}

// The rule the roads install: by the window's class, and for every window that shows a page.
inline ZeShownWindowRecorder::Readiness rule(QWidget *window, const QString &className)
{
    using Readiness = ZeShownWindowRecorder::Readiness;
    if (className == QLatin1String("MeetingWindow")) {
        return Readiness{[](QWidget *w) { return drawnCells(w, ZePictureCheck::screenPicture(w)) >= kMeetingCells; }};
    }
    if (qobject_cast<DualWindow *>(window)) {
        return Readiness{[](QWidget *w) { return drawnCells(w, ZePictureCheck::screenPicture(w)) >= 1; }};
    }
    if (qobject_cast<NetWorkDataShow *>(window)) {
        return Readiness{[](QWidget *w) { return static_cast<NetWorkDataShow *>(w)->table()->rowCount() > 0; }};
    }
    if (qobject_cast<ShareMediaPlayer *>(window)) {
        // While a file plays, past its first second's start; a video's cell drew its frame. The
        // window's own painting: the cover window over the cell's GL surface is black on a
        // screen without a compositing manager.
        return Readiness{[](QWidget *w) {
                             auto *player = static_cast<ShareMediaPlayer *>(w);
                             if (player->playState() != ShareMediaPlayer::Playing
                                 || player->timeLabel()->text().contains(QLatin1String(">00:00/")))
                                 return false;
                             if (player->fileKind() != 3)
                                 return true;
                             auto *cell = qobject_cast<VideoCell *>(player->videoCell());
                             return cell && cell->isVisible()
                                    && ZePictureCheck::videoShare(ZePictureCheck::grabbedPicture(w),
                                                                  ZePictureCheck::areaIn(cell, kMiddle))
                                           > kFrameShare;
                         },
                         false};
    }
    if (qobject_cast<ShareOtherSourceVideo *>(window)) {
        return Readiness{[](QWidget *w) {
            QWidget *display = static_cast<ShareOtherSourceVideo *>(w)->display();
            return display && display->isVisible()
                   && ZePictureCheck::videoShare(ZePictureCheck::screenPicture(w), ZePictureCheck::areaIn(display, kMiddle))
                          > kFrameShare;
        }};
    }
    if (qobject_cast<NetTestDialog *>(window)) {
        return Readiness{[](QWidget *w) {
            const auto *pages = w->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
            return pages && pages->currentIndex() == kNetTestResultPage;
        }};
    }
    if (className == QLatin1String("InviteLink")) {
        return Readiness{[](QWidget *w) {
            const auto *link = w->findChild<QLabel *>(QStringLiteral("lb_shareurl"));
            return link && link->isVisible() && !link->text().isEmpty();
        }};
    }
    if (hasPage(window)) {
        watchLoads(window);
        // Taken as the condition saw it: on the screen a page's surface may lag behind its painting.
        return Readiness{pagesShown, false};
    }
    return Readiness();
}

} // namespace ZeRoadWindowReadiness
