#include "ShareToolbarButton.h"

#include "ShareReminder.h"
#include "UILogImpl.h"
#include "ZeTools.h"

#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kStbBlue = QStringLiteral("#44B5FF");
const QString kStbRed = QStringLiteral("#FF6666");
const QString kStbNormalColour = QStringLiteral("#CCFFFFFF");
const QString kStbDisabledColour = QStringLiteral("#4CFFFFFF");

QString stbIcon(const QString &name)
{
    return name.isEmpty() ? QString() : QStringLiteral(":/icons/%1.png").arg(name);
}

// The four looks of a row's pictures: normal, hover, pressed, disabled ("" adds nothing).
QStringList stbIcons(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled)
{
    return {stbIcon(normal), stbIcon(hover), stbIcon(pressed), disabled.startsWith(QLatin1Char(':')) ? disabled
                                                                                                       : stbIcon(disabled)};
}

} // namespace

ShareToolbarButton::ShareToolbarButton(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<STBType>("STBType");
    qRegisterMetaType<STBState>("STBState");
    setObjectName(QStringLiteral("ShareToolbarButton"));
    setWindowTitle(QStringLiteral("Form"));
    resize(44, 56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    _layout = new QVBoxLayout(this);
    _layout->setObjectName(QStringLiteral("shareToolbarButtonLayout"));
    _layout->setSpacing(3);
    _layout->setContentsMargins(0, 7, 0, 7);
    _iconWidget = new QLabel(this);
    _iconWidget->setObjectName(QStringLiteral("iconWidget"));
    _iconWidget->setCursor(Qt::PointingHandCursor);
    _iconWidget->setScaledContents(true);
    _layout->addWidget(_iconWidget, 0, Qt::AlignHCenter);
    _titleLabel = new QLabel(this);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setFixedHeight(16);
    _titleLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    _titleLabel->setTextFormat(Qt::PlainText);
    QFont font = _titleLabel->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    _titleLabel->setFont(font);
    _layout->addWidget(_titleLabel, 0, Qt::AlignHCenter);
    buttonWithType(STBType(0), STBState_0);
    setStyleSheet(QStringLiteral("font-size: 11px;font-weight: 400;"));
}

ShareToolbarButton::~ShareToolbarButton() = default;

void ShareToolbarButton::_put(QMap<int, QString> &table, const QString &text, int event, bool asMask)
{
    if (!asMask) {
        table.insert(event, text);
        return;
    }
    for (int bit = 0; bit < 31; ++bit) {
        if (event & (1 << bit))
            table.insert(1 << bit, text);
    }
}

void ShareToolbarButton::addTitleWithEvent(const QString &text, int event, bool asMask)
{
    _put(_titles, text, event, asMask);
}

void ShareToolbarButton::addTitleColorWithEvent(const QString &text, int event, bool asMask)
{
    _put(_titleColors, text, event, asMask);
}

void ShareToolbarButton::addIconWithEvent(const QString &text, int event, bool asMask)
{
    _put(_icons, text, event, asMask);
}

void ShareToolbarButton::_addRow(const QString &title, const QString &hover, const QString &pressed,
                                 const QStringList &icons)
{
    addTitleWithEvent(title, STBEvent_Any);
    addTitleColorWithEvent(hover, STBEvent_Hover);
    if (!pressed.isEmpty())
        addTitleColorWithEvent(pressed, STBEvent_Pressed);
    for (int look = 0; look < icons.size(); ++look) {
        if (!icons.at(look).isEmpty())
            addIconWithEvent(icons.at(look), look);
    }
    if (!icons.isEmpty())
        fixedIconSize(icons.first(), 3.0);
}

void ShareToolbarButton::buttonWithType(STBType type, STBState state)
{
    _type = type;
    _state = state;
    const QString count = QStringLiteral("(%1)").arg(_participantCount);
    switch (int(type)) {
    case STBType_More:
        _addRow(tr("更多"), kStbBlue, QString(), stbIcons("more_normal", "more_hover", "more_pressed", ""));
        break;
    case STBType_Annotate:
        _addRow(tr("标注"), kStbBlue, QString(), stbIcons("ano_normal", "ano_hover", "ano_click", "ano_disable"));
        break;
    case STBType_Participants:
    case STBType_HostMeeting:
        _addRow((type == STBType_Participants ? tr("参会者") : tr("主持会议")) + count, kStbBlue, QString(),
                stbIcons("icon_part_normal", "icon_part_hover", "icon_part_click", "icon_part_disable"));
        break;
    case STBType_Share:
        _addRow(tr("共享"), kStbBlue, QString(), stbIcons("share_normal", "share_hover", "share_click", "share_disable"));
        break;
    case STBType_Record:
        if (state == STBState_0)
            _addRow(tr("开始录制"), kStbBlue, QString(),
                    stbIcons("start_record_normal", "start_record_hover", "start_record_click", "start_record_disable"));
        else
            _addRow(tr("停止录制"), kStbRed, QString(),
                    stbIcons("stop_record_normal", "stop_record_hover", "stop_record_click", "stop_record_disable"));
        break;
    case STBType_Camera:
        if (state == STBState_0)
            _addRow(tr("关闭摄像头"), kStbBlue, QString(),
                    stbIcons("camera_normal", "camera_hover", "camera_click", ":/res/meeting/camera_disabled.png"));
        else
            _addRow(tr("开启摄像头"), kStbRed, kStbNormalColour,
                    stbIcons("open_camera_click", "open_camera_hover", "open_camera_click", ""));
        break;
    case STBType_Mic:
        if (state == STBState_0)
            _addRow(tr("静音"), kStbBlue, QString(), stbIcons("mic_normal_lev0@3x", "mic_hover", "mic_click", ""));
        else
            _addRow(tr("取消静音"), kStbRed, kStbNormalColour,
                    stbIcons("open_mic_click", "open_mic_hover", "open_mic_click", ""));
        break;
    case STBType_Hand:
        if (state == STBState_0)
            _addRow(tr("举手发言"), kStbBlue, QString(),
                    stbIcons("hands_up_normal", "hands_up_hover", "hands_up_click", "hands_up_disable"));
        else if (state == STBState_2)
            _addRow(tr("取消举手"), kStbBlue, QString(),
                    stbIcons("hands_down_normal", "hands_down_hover", "hands_down_click", "hands_down_disable"));
        else if (state == STBState_3)
            _addRow(tr("结束发言"), kStbBlue, QString(),
                    stbIcons("end_speaker_normal", "end_speaker_hover", "end_speaker_click", ""));
        break;
    default:
        _titles.clear();
        _titleColors.clear();
        _icons.clear();
        break;
    }
    addTitleColorWithEvent(kStbNormalColour, STBEvent_Normal);
    addTitleColorWithEvent(kStbDisabledColour, STBEvent_Disabled);
}

void ShareToolbarButton::setEvent(STBEvent event, bool report)
{
    updateButtonContent(event);
    if (!report || event != STBEvent_Pressed)
        return;
    if (_type < STBType_Record)
        Q_EMIT click(_type, STBState_0);
    else if (_type < STBType_Hand)
        Q_EMIT click(_type, _state);
}

void ShareToolbarButton::updateButtonContent(STBEvent event)
{
    _event = event;
    const QString title = _titles.value(STBEvent_Any, _titles.value(event));
    if (!title.isEmpty())
        _titleLabel->setText(title);
    _titleLabel->ensurePolished();
    const int textWidth = ZeTools::horizontalAdvance(_titleLabel->fontMetrics(), _titleLabel->text());
    // The button grows for a longer title and never narrows again, so the bar does not jump.
    if (textWidth > width())
        setFixedWidth(textWidth + 4);
    const QString colour = _titleColors.value(STBEvent_Any, _titleColors.value(event));
    if (!colour.isEmpty()) {
        _shownColour = colour;
        _titleLabel->setStyleSheet(QStringLiteral("color:%1;").arg(colour));
    }
    const QString icon = _icons.value(STBEvent_Any, _icons.value(event));
    if (!icon.isEmpty()) {
        _shownIcon = icon;
        _iconWidget->setPixmap(QPixmap(icon));
    }
    if (_badge)
        _badge->updateEnable(event != STBEvent_Disabled);
}

void ShareToolbarButton::fixedIconSize(const QString &path, double ratio)
{
    if (_iconSized || ratio <= 0)
        return;
    const QSize size = QImageReader(path).size();
    // A picture missing from the bundle says nothing about the size; the next row tries again.
    if (!size.isValid())
        return;
    _iconWidget->setFixedSize(int(std::lround(size.width() / ratio)), int(std::lround(size.height() / ratio)));
    _iconSized = true;
}

void ShareToolbarButton::updateVolume(int level)
{
    if (_type != STBType_Mic || _state != STBState_0 || _event != STBEvent_Normal)
        return;
    // Energy reports reach 250; the pictures stop at level 9.
    const int index = std::clamp(level / 10, 0, 9);
    const QString path = QStringLiteral(":/icons/mic_normal_lev%1@3x.png").arg(index);
    addIconWithEvent(path, STBEvent_Normal);
    _shownIcon = path;
    _iconWidget->setPixmap(QPixmap(path));
}

void ShareToolbarButton::updateNumber(unsigned int count)
{
    if (!_badge)
        _badge = new ShareReminder(this, int(_type));
    if (count == 0) {
        _badge->hide();
        return;
    }
    _badge->updateNumber(count);
    _placeBadge();
    _badge->show();
    _badge->raise();
}

void ShareToolbarButton::_placeBadge()
{
    const int iconRight = _iconWidget->x() + _iconWidget->width();
    const int x = iconRight + _badge->width() <= width() ? iconRight - 10 : width() - _badge->width();
    // At the top edge, as on every other button: 10 px down, the more button's badge lay over the
    // right-hand dot of its icon, whose dots run across the icon's middle; at the top it sits over
    // the icon's empty top-right corner.
    _badge->move(x, 0);
}

void ShareToolbarButton::updateParticipantsNumber(unsigned int count)
{
    UILogImpl("UI", 2, "%s, number: %d", "updateParticipantsNumber", int(count));
    _participantCount = count;
}

void ShareToolbarButton::mousePressEvent(QMouseEvent *event)
{
    if (_event == STBEvent_Disabled)
        return;
    Q_UNUSED(event)
    setEvent(STBEvent_Pressed, _type != STBType_Record);
}

void ShareToolbarButton::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (_event == STBEvent_Disabled)
        return;
    switch (int(_type)) {
    case STBType_Hand: {
        const STBState released = _state;
        Q_EMIT click(_type, released);
        // The window may already have set the hand's new state while it handled the click.
        if (_state == released)
            buttonWithType(_type, released == STBState_0 ? STBState_2 : STBState_0);
        setEvent(STBEvent_Hover, true);
        break;
    }
    case STBType_Camera:
    case STBType_Mic:
        buttonWithType(_type, _state);
        setEvent(STBEvent_Hover, true);
        break;
    case STBType_Record:
        // The look follows when the window reports the recording's new state.
        _state = _state == STBState_0 ? STBState_1 : STBState_0;
        Q_EMIT click(_type, _state);
        break;
    default:
        buttonWithType(_type, _state == STBState_0 ? STBState_1 : STBState_0);
        setEvent(STBEvent_Hover, true);
        break;
    }
}

void ShareToolbarButton::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    if (_event != STBEvent_Disabled)
        setEvent(STBEvent_Hover, true);
}

void ShareToolbarButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (_event != STBEvent_Disabled)
        setEvent(STBEvent_Normal, true);
}

void ShareToolbarButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        updateButtonContent(_event);
}

void ShareToolbarButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_type == STBType_Participants || _type == STBType_HostMeeting) {
        if (!_badge) {
            _badge = new ShareReminder(this, int(_type));
            _badge->hide();
        }
        _placeBadge();
    }
}

#include "moc_ShareToolbarButton.cpp"
