#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QWidget>

class QEnterEvent;
class QLabel;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;
class QVBoxLayout;
class ShareReminder;

/// The kinds of share toolbar buttons, as bits; slot N of the bar holds the kind 1 << N, and the
/// host meeting (5) and hand (128) kinds replace those of slots 2 and 6 on demand.
enum STBType : int {
    STBType_More = 1,
    STBType_Annotate = 2,
    STBType_Participants = 4,
    STBType_HostMeeting = 5,
    STBType_Share = 8,
    STBType_Record = 16,
    STBType_Camera = 32,
    STBType_Mic = 64,
    STBType_Hand = 128,
};

/// Camera 0 on, 1 off; microphone 0 live, 1 muted; record 0 idle, 1 recording; hand 0 raise hand,
/// 2 lower hand, 3 end speaking; every other kind alternates 0 and 1 and looks the same in both.
enum STBState : int {
    STBState_0 = 0,
    STBState_1 = 1,
    STBState_2 = 2,
    STBState_3 = 3,
};

/// The looks; in the look tables the key 4 stands for every look.
enum STBEvent : int {
    STBEvent_Normal = 0,
    STBEvent_Hover = 1,
    STBEvent_Pressed = 2,
    STBEvent_Disabled = 3,
    STBEvent_Any = 4,
};

Q_DECLARE_METATYPE(STBType)
Q_DECLARE_METATYPE(STBState)

/// One action button of the share toolbar: an icon over a short title, in one kind and state,
/// drawn in one of four looks from per-look tables of title, colour and icon. It only reports
/// `click`; what a click means is the bar's business. A disabled look ignores the mouse. GUI
/// thread only.
class ShareToolbarButton : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareToolbarButton)
public:
    explicit ShareToolbarButton(QWidget *parent = nullptr);
    ~ShareToolbarButton() override;

    /// Stores the kind and state and adds that row's looks to the tables (a look the row leaves
    /// out keeps an earlier row's entry); does not redraw.
    void buttonWithType(STBType type, STBState state);
    /// Redraws in that look; `report` with the pressed look emits `click` (never for the hand).
    void setEvent(STBEvent event, bool report);
    STBType buttonType() const { return _type; }
    STBState buttonState() const { return _state; }
    STBEvent buttonEvent() const { return _event; }
    void updateButtonContent(STBEvent event);
    void addTitleWithEvent(const QString &text, int event, bool asMask = false);
    void addTitleColorWithEvent(const QString &text, int event, bool asMask = false);
    void addIconWithEvent(const QString &text, int event, bool asMask = false);
    /// Fixes the icon's size once, from the picture at `path` divided by `ratio`.
    void fixedIconSize(const QString &path, double ratio);
    /// The microphone's level icon, only for a live microphone in the normal look.
    void updateVolume(int level);
    /// The badge's count; 0 hides it.
    void updateNumber(unsigned int count);
    /// Shown in the titles of the participants and host kinds at their next buttonWithType.
    void updateParticipantsNumber(unsigned int count);

    // For tests and the bar's placement
    QLabel *iconLabel() const { return _iconWidget; }
    QLabel *titleLabel() const { return _titleLabel; }
    ShareReminder *badge() const { return _badge; }
    QString currentIcon() const { return _shownIcon; }
    QString titleColour() const { return _shownColour; }
    const QMap<int, QString> &icons() const { return _icons; }

Q_SIGNALS:
    void click(STBType type, STBState state);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void _addRow(const QString &title, const QString &hover, const QString &pressed, const QStringList &icons);
    void _placeBadge();
    static void _put(QMap<int, QString> &table, const QString &text, int event, bool asMask);

    QVBoxLayout *_layout = nullptr;  // "shareToolbarButtonLayout"
    QLabel *_iconWidget = nullptr;
    QLabel *_titleLabel = nullptr;
    STBType _type = STBType(0);
    STBEvent _event = STBEvent_Normal;
    STBState _state = STBState_0;
    QMap<int, QString> _titles;
    QMap<int, QString> _titleColors;
    QMap<int, QString> _icons;
    ShareReminder *_badge = nullptr; // child, made on first use
    unsigned int _participantCount = 0;
    bool _iconSized = false;
    QString _shownIcon;              // the picture the icon label shows
    QString _shownColour;            // the title's colour
};
