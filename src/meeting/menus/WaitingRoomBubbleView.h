#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

namespace Ui {
class WaitingRoomBubbleView;
}

/// The host's bubble over the participants button: how many people wait in the waiting room, with
/// do not remind again, view the waiting room and close. It only shows and reports: every button
/// hides it and emits its signal; the meeting window decides the rest. Its pointer, painted below
/// the card, has its tip 22 px from the left edge. 160 x 76 where its texts fit (in Chinese);
/// texts that need more (in English) widen it to the right, never shortened. A child of the
/// meeting window's top-level widget, made once and kept. GUI thread only.
class WaitingRoomBubbleView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(WaitingRoomBubbleView)
public:
    explicit WaitingRoomBubbleView(QWidget *parent = nullptr);
    ~WaitingRoomBubbleView() override;

    /// Shows the count and the tip, whole: a tip too long for the bubble's width widens it.
    void setupUI(int count, const QString &tips);
    /// The left edge at which the pointer's tip lands on `x`.
    float translateX(float x) const;
    /// `translateX` of the widget's horizontal centre, in the widget's parent coordinates.
    float getXDependingOnArrow(const QWidget *widget) const;
    QString countText() const;
    /// The tip as given.
    QString tipsText() const;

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

private:
    /// Fits the texts into the bubble's width, the rows' margins and gaps shrinking first; texts
    /// that need more widen the bubble.
    void _fitTexts();

    Ui::WaitingRoomBubbleView *_ui = nullptr; // deleted by the destructor
    QString _tips;
    QMargins _tipsRowMargins; // the form's, restored before the texts are fitted again
    int _tipsRowSpacing = 0;
    QMargins _buttonsRowMargins;
    int _buttonsRowSpacing = 0;
};
