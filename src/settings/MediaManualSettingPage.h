#pragma once

#include "BasePagerWidget.h"
#include "ZeMediaManualType.h"

#include <QPointer>

#include <memory>

class QComboBox;
class QTimer;
class Ui_MediaManualSettingPage;
#include "ZeDialog.h"

/// The expert page behind the audio and video settings pages: per option, how the engine
/// processes audio (echo cancellation, noise suppression, the system's own processing) and video
/// (coding acceleration, capture and render method). Each choice is stored (index and value) and,
/// where the engine can change it while running, handed to the engine at once; capture and render
/// apply after a restart, which the page offers. Made once by the home window and kept; GUI
/// thread only.
class MediaManualSettingPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MediaManualSettingPage)
public:
    explicit MediaManualSettingPage(QWidget *parent = nullptr);
    ~MediaManualSettingPage() override;

    /// Shows the audio (0) or the video (1) panel with its notice; hides the restart hints.
    void setCurrentStackWidget(ZeMediaManualType type);

    void onPagerStateChanged(bool) override {}

    Ui_MediaManualSettingPage *form() const { return _ui.get(); }
    ZeMediaManualType currentType() const { return _type; }
    /// The open question about restoring the defaults, if any.
    ZeDialog *restoreQuestion() const { return _question; }
    QTimer *restartTimer() const { return _restartTimer; }

Q_SIGNALS:
    void mediaManualBack(ZeMediaManualType type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onComboActivated(int index);
    void on_cb_enhanceVoice_stateChanged(int arg1);

private:
    void updateConfig();
    void _askRestore();
    void _restoreDefaults();
    void _fillTexts();
    void _fitNotice();
    QList<QComboBox *> _combos() const;
    static void _restart();

    std::unique_ptr<Ui_MediaManualSettingPage> const _ui;
    ZeMediaManualType _type = ZeMediaManualType_Audio;
    QString _notice; // the notice's first part as translated, before it is fitted to its label
    QPointer<ZeDialog> _question;
    QTimer *_restartTimer = nullptr;
};
