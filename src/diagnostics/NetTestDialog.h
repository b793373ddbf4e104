#pragma once

#include "BaseFramelessDialog.h"

#include <QPixmap>
#include <QString>

class QTimer;
class Ui_NetTestDialog;

/// The network test as the general settings page shows it: while the engine measures, a spinning
/// picture, an estimated percentage that climbs by a fixed curve and the route under test; then
/// the receive and send quality levels, or one error text. Its buttons end the modal run with 1
/// (test again) or 2 (show the details); the close button with 0.
///
/// The dialog never talks to the engine. Its owner makes it once (parent: the owner's top-level
/// window) and keeps it; for every run it asks the engine for a test unless one is unanswered,
/// calls `startNetTest` with the chosen route and runs the dialog modally; the engine's answer goes
/// in through `setNetTestError` (a non-zero code) or `setNetTestResult`. When no answer has come
/// after two minutes the dialog shows its error page and emits `sigNetTestTimeout`: the owner then
/// forgets the unanswered request, so that "test again" asks the engine anew. GUI thread only.
class NetTestDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(NetTestDialog)
public:
    explicit NetTestDialog(QWidget *parent = nullptr);
    ~NetTestDialog() override;

    /// Shows the testing page for the route and starts the percentage and the spin afresh.
    void startNetTest(const QString &route);
    /// Stops the test's timers and shows the two levels (0 best to 3; any other value the worst).
    void setNetTestResult(int rxLevel, int txLevel);
    /// Shows the error page.
    void setNetTestError();
    /// One step of the spinning picture: 5 more degrees.
    void update();
    /// Shows the icons and words of the two levels.
    void updateNettested(int rxLevel, int txLevel);

    /// The spin angle in degrees, shared by every dialog and kept from one test to the next.
    static int spinAngle();
    /// Whole seconds since the last `startNetTest`.
    int tickCount() const { return _ticks; }
    QTimer *spinTimer() const { return _spinTimer; }
    QTimer *progressTimer() const { return _progressTimer; }
    Ui_NetTestDialog *form() const { return _ui; }

public Q_SLOTS:
    /// One second of the test: the next estimated percentage.
    void onTimeout();
    void onCloseReturn1();
    void onCloseReturn2();

Q_SIGNALS:
    /// No answer came in time: the error page is up and the timers are stopped.
    void sigNetTestTimeout();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _stopTimers();
    void _fitResultColumns();

    Ui_NetTestDialog *_ui;
    QTimer *_spinTimer;     // child, every 15 ms while testing
    QTimer *_progressTimer; // child, every second while testing
    int _ticks = 0;
    bool _answered = false; // a result or an error came since the last start
    QPixmap _testPicture;
};
