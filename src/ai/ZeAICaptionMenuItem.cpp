#include "ZeAICaptionMenuItem.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

const char kCaptionRowStyle[] = "background-color:transparent;border:none;border-radius:0px;";
const char kCaptionRowHoverStyle[] = "background-color:#CC44B5FF;border:none;border-radius:0px;";

QFont captionMenuFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    return font;
}

} // namespace

ZeAICaptionMenuItem::ZeAICaptionMenuItem(QWidget *parent, ZeAICaptionMenuItem::Type type)
    : QWidget(parent)
    , _type(type)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(kCaptionRowStyle));
    setObjectName(QStringLiteral("SubtitleMenuItem"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    switch (type) {
    case CBItem: {
        setMinimumHeight(22);
        auto *box = new QCheckBox(this);
        box->setFont(captionMenuFont());
        box->setStyleSheet(QStringLiteral("QCheckBox{background:transparent;color:#CCFFFFFF;font-weight:400;"
                                          "border:none;} QCheckBox::indicator{outline:none;}"));
        _itemWidget = box;
        break;
    }
    case LINE: {
        setFixedHeight(1);
        auto *line = new QLabel(this);
        line->setStyleSheet(QStringLiteral("background-color:#4DFFFFFF;"));
        _itemWidget = line;
        break;
    }
    case Title: {
        setMinimumHeight(18);
        auto *label = new QLabel(this);
        label->setFont(captionMenuFont());
        label->setStyleSheet(QStringLiteral("color:#E6FFFFFF;font-weight:500;"));
        _itemWidget = label;
        break;
    }
    }
    if (_itemWidget)
        layout->addWidget(_itemWidget);
}

void ZeAICaptionMenuItem::setItemText(const QString &text) const
{
    if (_type == Title) {
        static_cast<QLabel *>(_itemWidget)->setText(text);
    } else if (_type == CBItem) {
        static_cast<QCheckBox *>(_itemWidget)->setText(text);
    }
}

void ZeAICaptionMenuItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    if (_type == CBItem)
        setStyleSheet(QLatin1String(kCaptionRowHoverStyle));
}

void ZeAICaptionMenuItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (_type == CBItem)
        setStyleSheet(QLatin1String(kCaptionRowStyle));
}

void ZeAICaptionMenuItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (_type == CBItem)
        static_cast<QCheckBox *>(_itemWidget)->setChecked(true);
}

#include "moc_ZeAICaptionMenuItem.cpp"
