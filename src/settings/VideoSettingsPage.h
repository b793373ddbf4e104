#pragma once

#include "BasePagerWidget.h"
#include "OrvaSdkAdaptor.h"
#include "ZeMediaManualType.h"

#include <memory>

class QHBoxLayout;
class QTimer;
class Ui_VideoSettingsPage;
class ZeVideoCell;

/// The video page of the home window's settings stack: the camera chooser, a live preview of the
/// chosen camera while the page is shown (drawn by the pool's settings-preview cell, which the
/// page borrows only while shown), mirroring and the camera-off-at-joining default. Made once by
/// the home window and kept; GUI thread only.
class VideoSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoSettingsPage)
public:
    explicit VideoSettingsPage(QWidget *parent = nullptr);
    ~VideoSettingsPage() override;

    void onPagerStateChanged(bool) override {}

    /// The name the chooser shows for a camera: the part of its id before "_" (or its name when
    /// that is empty), "A: A" shortened to "A", a " (…)" tail cut, then "_" and the id's last
    /// character, so that two cameras of one model are told apart.
    static QString cameraDisplayName(const QString &devId, const QString &devName);

    Ui_VideoSettingsPage *form() const { return _ui.get(); }
    /// The preview cell while the page is shown.
    ZeVideoCell *previewCell() const { return _cell; }
    bool isRendering() const { return _rendering; }
    bool framesEnabled() const { return _framesEnabled; }

public Q_SLOTS:
    void onCameraSelected();
    /// Sets the camera-off-at-joining box from the store; the home window calls it whenever the
    /// settings stack turns to this page, since the join page writes the same setting.
    void reloadVideoDefault();
    void updateDevicesList();

Q_SIGNALS:
    void isFlip(bool flip);
    /// Declared for the home window; this page has no link that opens the manual media page.
    void clickMediaManual(ZeMediaManualType type);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void onDeviceError(const OrvaSDK::ZeMediaDevErrorParam &param);
    void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &videoFrame);

private:
    void initDevicesList();
    void initRender();
    void initMirrorSetting();
    void onVideoMirronChecked(bool checked);
    void startRender();
    void stopRender();
    QTimer *_singleShot(const char *name, int ms);

    std::unique_ptr<Ui_VideoSettingsPage> const _ui;
    ZeVideoCell *_cell = nullptr; // borrowed from the pool while shown
    QHBoxLayout *_previewLayout = nullptr;
    bool _mirror = false;
    bool _rendering = false;
    bool _framesEnabled = false;
    QTimer *_framesTimer = nullptr; // frames are taken 1000 ms after construction
    QTimer *_startTimer = nullptr;  // the preview starts 100 ms after a start
    QTimer *_attachTimer = nullptr; // the cell joins the layout 10 ms after a show
};
