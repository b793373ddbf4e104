#pragma once

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QFrame;

/// The pop-up panel above the captions indicator: in two exclusive groups the user chooses the
/// language they speak and the language captions are shown in. It only keeps the two choices and
/// signals their changes; a press anywhere outside it and outside its anchor hides it. A child
/// widget of the meeting window's top-level widget, made once by the caption handler. GUI thread
/// only.
class ZeAICaptionMenu : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAICaptionMenu)
public:
    enum LanguageType {
        CN = 0,
        EN = 1,
        CN_EN = 2,
    };
    Q_ENUM(LanguageType)

    explicit ZeAICaptionMenu(QWidget *parent);
    ~ZeAICaptionMenu() override;

    /// Stores both choices and checks their boxes without signalling a change.
    void setDefaultLanguageType(ZeAICaptionMenu::LanguageType speaker, ZeAICaptionMenu::LanguageType caption);
    LanguageType speakerLanguage() const { return _speakerLanguage; }
    LanguageType captionLanguage() const { return _captionLanguage; }
    /// Places the menu centred above the anchor, its bottom 4 px above the anchor's top.
    void setAnchorView(QWidget *anchor);
    QWidget *anchorView() const { return _anchor; }
    QButtonGroup *speakerGroup() const { return _speakerGroup; }
    QButtonGroup *captionGroup() const { return _captionGroup; }

public Q_SLOTS:
    void onSpeakerItemToggled(int id, bool checked);
    void onCaptionItemToggled(int id, bool checked);

Q_SIGNALS:
    void speakerLanguageChanged();
    void captionLanguageChanged();
    void sigVisibleChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _addCheckRow(QLayout *layout, const QString &text, QButtonGroup *group, int id, bool checked);

    QFrame *_frame = nullptr;
    QButtonGroup *_speakerGroup = nullptr;
    QButtonGroup *_captionGroup = nullptr;
    QPointer<QWidget> _anchor;
    LanguageType _speakerLanguage = CN;
    LanguageType _captionLanguage = CN;
};
