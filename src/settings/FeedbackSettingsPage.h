#pragma once

#include "BasePagerWidget.h"
#include "ZeCloudConfigInterface.h"
#include "ZeToast.h"

#include <QMap>
#include <QPointer>
#include <QString>

class QTimer;
class Ui_FeedbackSettingsPage;
class ZeDialog;

/// The feedback page of the home window's settings stack, made once by the home window and kept:
/// a comment box whose text travels with an upload of the client's logs, and the service's
/// contact block (the service account's code, the video customer-service line that can be called
/// from here, the phone line and the web site), steered by the cloud configuration and the
/// client configuration's switches. GUI thread only; the bridge's answers are queued to it.
class FeedbackSettingsPage : public BasePagerWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(FeedbackSettingsPage)
public:
    explicit FeedbackSettingsPage(QWidget *parent = nullptr);
    ~FeedbackSettingsPage() override;

    /// The number the video-service line shows and calls: the cloud's, else the built-in one.
    static QString videoServiceNumber();

    void onPagerStateChanged(bool) override {}
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    // For tests
    Ui_FeedbackSettingsPage *form() const { return _ui; }
    QTimer *reenableTimer() const { return _reenableTimer; }
    QTimer *uploadTimeoutTimer() const { return _timeoutTimer; }
    ZeDialog *callDialog() const;

public Q_SLOTS:
    void onFeedBackTextChanged();
    void onUplogClicked();
    void onUplogCallback(bool isSuccess);
    void onRefreshFeatures();

Q_SIGNALS:
    /// Asks the home window to call the number.
    void sigMeetingStart(QString callNumber);

protected:
    void changeEvent(QEvent *event) override;

private:
    void reloadAllText();
    void _setVideoServiceLine(const QString &number);
    void _setPhoneLine(const QString &number);
    void _setVideoServiceVisible(const QString &showValue);
    void _showToast(const QString &text, ZeToast::ZeLevel level);
    void showCallDialog();

    Ui_FeedbackSettingsPage *_ui;
    bool _uploading = false; // an upload started here waits for its outcome
    QString _pendingComment;  // the comment of the running upload, back in the box if it fails
    QTimer *_reenableTimer;   // child, single shot: the box is usable again after the outcome toast
    QTimer *_timeoutTimer;    // child, single shot: an upload without outcome counts as failed
    QPointer<ZeDialog> _callDialog;
};
