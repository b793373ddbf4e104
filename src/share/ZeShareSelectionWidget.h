#pragma once

#include "BaseFramelessWidget.h"
#include "ShareSource.h"

#include <QFutureWatcher>
#include <QPoint>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>

class ZeDialog;
class ZeShareSelectionCell;
class ZeShareSelectionWidgetDataSource;
class ZeShareWindowPictures;

namespace Ui {
class ZeShareSelectionWidget;
}

/// The window in which a participant picks what to share: the screens, a part of the screen, the
/// whiteboard and the application windows, twelve tiles a page, with the share options below.
/// It never shares anything itself: it reports the chosen source (`onShareClick`) after the
/// speaker and conflict questions, the option bits (`onShareOptionChanged`) and the close button
/// (`onCloseClick`). The meeting window makes it, feeds it through its data source and deletes it
/// (deferred) when the choice is made or the picker is closed. Every list after the first one of
/// application windows is fetched on the global thread pool and merged back here through a future
/// watcher. GUI thread only.
class ZeShareSelectionWidget : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeShareSelectionWidget)
public:
    static constexpr int kTilesPerPage = 12;
    static constexpr int kTilesPerRow = 4;

    /// The playback channel count the speaker question reads; 0 when no format is reported. The
    /// bridge's by default (an empty source restores it).
    using ChannelSource = std::function<int()>;
    static void setPlaybackChannelSource(ChannelSource source);
    /// Appends the application windows to a list; called on a pool thread for every fetch after
    /// the first. `ZeFundation::GetWindowAppTopList` by default (an empty source restores it).
    using AppListSource = std::function<void(QVector<ShareSource> &)>;
    static void setAppListSource(AppListSource source);

    ZeShareSelectionWidget(QWidget *parent, ZeShareSelectionWidgetDataSource *dataSource, QPoint anchor,
                           bool hideForbid);
    ~ZeShareSelectionWidget() override;

    /// Leaves screens and application windows out (true) and rebuilds the lists.
    void disableContent(bool disabled);
    /// Rebuilds the sources: screens, the data source's entries, application windows.
    void updateDataSource();
    /// Redraws the page shown.
    void reloadItems();
    /// Sets the option boxes from the data source's bits.
    void refreshShareOptions();
    /// The window that fed the picker goes away: no question is asked and nothing is reported
    /// after this.
    void detachDataSource() { _dataSource = nullptr; }

    const QVector<ShareSource> &sources() const { return _sources; }
    const ShareSource &selectedSource() const { return _selected; }
    int currentPage() const { return _page; }
    int options() const { return _options; }
    QPoint anchorPoint() const { return _anchor; }
    bool isFetchingApps() const { return _appWatcher && _appWatcher->isRunning(); }
    /// The tile at a page position (row k / 4, column k % 4).
    ZeShareSelectionCell *tile(int position) const;
    ZeDialog *conflictDialog() const;
    ZeDialog *speakerDialog() const;

Q_SIGNALS:
    void onShareClick(ShareSource source);
    void onCloseClick();
    void onShareOptionChanged(int option);

private Q_SLOTS:
    // Connected by name to the form.
    void on_shareButton_clicked();
    void on_previousBtn_clicked();
    void on_nextBtn_clicked();
    void on_checkBox_audio_stateChanged(int state);
    void on_checkBox_fluent_stateChanged(int state);
    void on_checkBox_forbid_stateChanged(int state);
    void on_checkBox_hideWin_stateChanged(int state);
    void onCloseClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void onScreenChanged(const QScreen *screen) override;

private:
    void _listMonitors();
    void _startAppFetch();
    void _onAppFetchFinished();
    void _refreshCurrentPage();
    void _refreshPageButtons();
    void _onSourceSelected(const ShareSource &source, bool doubleClick);
    void _remarkTiles();
    void _setOption(int bit, int state, const char *logFormat);
    void _checkConflict();
    void _showSpeakerDialog();
    void _recheckConflictDialog();
    void _disposeDialog(QPointer<ZeDialog> &dialog);

    std::unique_ptr<Ui::ZeShareSelectionWidget> const _ui;
    ZeShareSelectionWidgetDataSource *_dataSource = nullptr; // not owned; null once detached
    ShareSource _selected;
    QVector<ShareSource> _sources;
    int _options = 0;
    int _page = 0;
    QPoint _anchor;
    QPointer<ZeDialog> _conflictDialog; // made on first use, kept until the picker goes
    QPointer<ZeDialog> _speakerDialog;  // made on use, disposed of when answered
    int _dialogAnswer = 0;
    bool _contentDisabled = false;
    bool _appListLoaded = false;
    QFutureWatcher<QVector<ShareSource>> *_appWatcher = nullptr;
    bool _appRedrawCancelled = false;
    int _sourceCount = 0;
    QVector<ShareSource> _monitors;
    // The windows' pictures the tiles show, read once per rebuild of the sources or showing of the
    // picker, not at every change of page.
    std::shared_ptr<ZeShareWindowPictures> _windowPictures;
};
