#pragma once

#include "BaseFramelessWidget.h"

#include <QString>

class QKeyEvent;
class QLabel;

namespace Ui {
class DtmfDialog;
}

/// The telephone keypad of a meeting: twelve keys under a line that shows what was typed. Each
/// press is shown and reported at once as one key; the meeting window turns every report into a
/// DTMF request for the participant in its main video cell. Only what is shown is limited: the
/// line keeps the newest keys and elides the oldest.
///
/// A frameless top-level window without a parent, made by the meeting window on the first use
/// of the "more" menu's keyboard entry and kept for the meeting; its close button only hides it.
/// GUI thread only.
class DtmfDialog : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DtmfDialog)
public:
    explicit DtmfDialog(QWidget *parent = nullptr);
    ~DtmfDialog() override;

    /// Empties the line.
    void reset();
    /// Appends the key to the line, elided at its left end to the line's width, and reports it.
    void appendKey(const QString &key);
    QString shownText() const;
    QLabel *valueLabel() const;

public Q_SLOTS:
    void on_bt_key1_clicked();
    void on_bt_key2_clicked();
    void on_bt_key3_clicked();
    void on_bt_key4_clicked();
    void on_bt_key5_clicked();
    void on_bt_key6_clicked();
    void on_bt_key7_clicked();
    void on_bt_key8_clicked();
    void on_bt_key9_clicked();
    void on_bt_key0_clicked();
    void on_bt_keystar_clicked();
    void on_bt_keypound_clicked();
    void on_bt_close_clicked();

Q_SIGNALS:
    void sigDtmfDialogKeyChanged(QString key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::DtmfDialog *_ui = nullptr; // deleted by the destructor
};
