#pragma once

#include "BaseFramelessWidget.h"

#include <QString>
#include <QVector>

class QTableWidget;
class QTimer;
class Ui_NetWorkDataShow;

namespace OrvaSDK {
struct ZeStatistics;
}

/// The running call's network and media figures as one table, rebuilt from the engine's call
/// statistics once a second while the window is shown: the network probe, the content streams
/// (only while content is shared), the media encryption and the participants' streams.
///
/// Made by the meeting window without a parent, shown, and closed and deleted by it when the window
/// emits `closeNetWorkDataShow` (the close button or the window manager). It lives only during a
/// meeting. A tick without a statistics record keeps the table as it is. GUI thread only.
class NetWorkDataShow : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(NetWorkDataShow)
public:
    explicit NetWorkDataShow(QWidget *parent = nullptr);
    ~NetWorkDataShow() override;

    /// Shows one statistics record, keeping the scroll position: the cells are made anew when the
    /// rows or their spans change, otherwise they get the new texts.
    void showStatistics(const OrvaSDK::ZeStatistics &statistics);

    QTableWidget *table() const { return _table; }
    /// The refresh timer, or null before the window was first shown.
    QTimer *refreshTimer() const { return _refreshTimer; }
    Ui_NetWorkDataShow *form() const { return _ui; }

public Q_SLOTS:
    /// One refresh from the engine's current statistics.
    void onTimeout();

Q_SIGNALS:
    /// The window was closed; its owner deletes it. Emitted once.
    void closeNetWorkDataShow();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    /// One row of the table: its kind and its cells, each a text and the columns it spans.
    struct Row
    {
        enum Kind {
            Title,
            Header,
            Data,
        };
        Kind kind = Data;
        QVector<QPair<QString, int>> cells;
    };

    QTimer *_timer();
    void _fillTable(const QVector<Row> &rows);
    /// Whether the table holds rows of these kinds and spans, made by the last fill.
    bool _sameShape(const QVector<Row> &rows) const;
    void _centreOnScreen();

    Ui_NetWorkDataShow *_ui;
    QTableWidget *_table = nullptr;  // child of the content area
    QTimer *_refreshTimer = nullptr; // child, made on first use
    int _rowCount = 0;               // rows made so far while the table is rebuilt
    QVector<QVector<int>> _shape;    // per row of the last rebuild: its kind, then its cells' spans
    bool _closeEmitted = false;
    bool _recordMissing = false; // the last tick found no record: logged once per run of them
};
