#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace Ui {
class ZeMeetingBubbleView;
}

/// The general meeting bubble over a bottom-bar button: a tip with a highlighted count in it
/// ("%1" in the tip), a view button with the caller's text, do not remind again and close, an
/// optional auto-hide time, and the remembered do-not-remind choice. The meeting window uses one
/// for the content-on-hold notice. It only shows and reports: every button hides it and emits its
/// signal. A child widget of its owner, made to be reused; the do-not-remind choice lasts for its
/// life. GUI thread only.
class ZeMeetingBubbleView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeMeetingBubbleView)
public:
    explicit ZeMeetingBubbleView(QWidget *parent = nullptr);
    ~ZeMeetingBubbleView() override;

    void setupUi(int count, const QString &tips, const QString &buttonText);
    /// Takes effect at the next show(); 0 or less: no auto-hide.
    void setAutoHiddenTimeout(int ms);
    /// Shows the bubble and starts the auto-hide time.
    void show();
    /// Hides the bubble and stops the auto-hide time.
    void hide();
    void reset() const;
    /// The do-not-remind choice: true once the user asked not to be reminded again.
    bool isPromptVisible() const { return _neverPrompt; }
    double translateX(double x) const;
    double getXDependingOnArrow(const QWidget *widget) const;
    QString tipsText() const;
    QString buttonText() const;
    QTimer *hideTimer() const { return _timer; }

public Q_SLOTS:
    void on_btn_never_prompt_clicked();
    void on_btn_view_clicked();
    void on_wrb_btn_close_clicked();

Q_SIGNALS:
    void sigNeverPromptBtnClicked();
    void sigCheckBtnClicked();
    void sigCloseBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void onTimeout();

private:
    void refreshTextView();

    Ui::ZeMeetingBubbleView *_ui = nullptr; // deleted by the destructor
    QTimer *_timer = nullptr;               // child
    int _timeout = -1;
    bool _neverPrompt = false;
    QString _tips;
    int _count = 0;
    QString _buttonText;
};
