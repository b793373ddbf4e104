#pragma once

#include "BaseFramelessWidget.h"

#include <QRect>

class IMWebView;
class ImageButton;
class QLabel;

/// The frameless chat window: a small title bar (minimise, maximise or restore, close) over the
/// chat page's view. The chat manager makes it without a parent, places, shows, hides, closes and
/// deletes it; the window relays the page's five bridge signals, passes the hold and host flags to
/// the page again after every load, and tells the manager when it was closed, hidden or restored.
/// A page that does not load shows the web view's failure panel, whose retry loads it again.
/// Its close button only hides it; so does a close that the window manager asks for, which would
/// otherwise end the page while chat goes on. GUI thread only.
class IMWindow : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(IMWindow)
public:
    explicit IMWindow(QWidget *parent = nullptr);
    ~IMWindow() override;

    /// The chat page's address: the view loads it.
    void loadWeb(const QString &url);
    /// Tell the page the flag unless it was the last one told.
    void onHold(bool hold);
    void isHost(bool host);
    void imFileDownloadProgress(const QString &msgId, double progress);
    void imFileDownloadStatus(const QString &msgId, int status);

    IMWebView *webView() const { return _webView; }
    ImageButton *minButton() const { return _btMin; }
    ImageButton *maxButton() const { return _btMax; }
    ImageButton *closeButton() const { return _btClose; }
    QLabel *titleLabel() const { return _title; }
    /// 1 after construction and every show, 2 after the close button (or the window manager) hid it.
    int displayMark() const { return _displayMark; }
    QString maxButtonIcon() const;

public Q_SLOTS:
    void onMessageFromH5(QString msg);
    void onWithdrawMsg(QString msg);
    void onIMFileSaveAs(QString msg);
    void onIMFileOpen(QString msg);
    void onIMFileCancelDownload(QString msg);

Q_SIGNALS:
    void sigMessageFromH5(QString msg);
    void sigWithdrawMsg(QString msg);
    void sigIMFileSaveAs(QString msg);
    void sigIMFileOpen(QString msg);
    void sigIMFileCancelDownload(QString msg);
    void sigIMWindowDidClosed();
    void sigIMWindowDidHide();
    void sigIMWindowDidDeminiaturize();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void onWindowStateChanged(QFlags<Qt::WindowState> states) override;

private Q_SLOTS:
    void onMaxOrNormal();

private:
    void _setupUi();
    void _hideByCloseButton();

    int _holdFlag = -1; // last flag passed to the page: 0 or 1; -1 not yet
    int _hostFlag = -1;
    int _displayMark = 1;
    QRect _normalGeometry{0, 0, 360, 580};
    IMWebView *_webView = nullptr;
    QWidget *_topBar = nullptr;
    QWidget *_webHolder = nullptr;
    QLabel *_title = nullptr;
    ImageButton *_btMin = nullptr;
    ImageButton *_btMax = nullptr;
    ImageButton *_btClose = nullptr;
};
