#pragma once

#include "BaseFramelessDialog.h"

#include <QString>

class QTableWidget;
class Ui_NetTestDTDialog;

/// The measured figures of the last network test in two small tables, receive and send: test
/// bandwidth, packet loss, jitter, round-trip time and out-of-order packets. The general settings
/// page makes it once (parent: its top-level window), hands it the eight values of the latest
/// result with `setNetTestResult` and shows it, not modally, whenever the user asks for the
/// details. GUI thread only.
class NetTestDTDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(NetTestDTDialog)
public:
    explicit NetTestDTDialog(QWidget *parent = nullptr);
    ~NetTestDTDialog() override;

    /// Fills both value rows from the engine's eight values, in the result's order: receive and
    /// send jitter, receive and send loss, receive and send out-of-order packets, receive and send
    /// round-trip time. Each is shown as a whole number (the fraction dropped) with its unit.
    void setNetTestResult(double rxJitter, double txJitter, double rxLoss, double txLoss, double rxDisorder,
                          double txDisorder, double rxRtt, double txRtt);
    /// Puts a centred text item into a table's cell.
    static void changeTableItem(QTableWidget *table, int row, int column, const QString &text);

    Ui_NetTestDTDialog *form() const { return _ui; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui_NetTestDTDialog *_ui;
};
