#pragma once

#include <QPushButton>
#include <QString>

/// The push button ZeDialog makes for each added button: one of three fixed looks, a sign (the
/// integer the dialog reports when it is clicked) and an optional countdown after which it clicks
/// itself. A title with a countdown carries "%1", which shows the remaining seconds. GUI thread only.
class ZeDialogButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeDialogButton)
public:
    enum Style {
        Secondary = 0, // white with a grey border
        Primary = 1,   // blue gradient
        Danger = 2,    // red
    };
    Q_ENUM(Style)

    explicit ZeDialogButton(Style style, QWidget *parent = nullptr);
    ~ZeDialogButton() override;

    void setTitle(const QString &title);
    void setSign(int sign);
    int sign() const { return _sign; }
    Style style() const { return _style; }
    /// (Re)starts a countdown of `seconds` one-second ticks; at its end the button acts as clicked.
    void startCountdown(unsigned char seconds);

Q_SIGNALS:
    void sigClicked(int sign);

protected:
    void timerEvent(QTimerEvent *event) override;

private Q_SLOTS:
    void updateCountdownTitle();

private:
    Style _style;
    QString _title;
    int _sign = -1;
    int _timerId = -1;
    unsigned char _remaining = 0;
};
