#include "HomeLeftMenuItemButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {

void paintItemLabelText(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, label->backgroundRole(), QBrush(color));
        palette.setBrush(group, label->foregroundRole(), QBrush(color));
    }
    label->setPalette(palette);
}

} // namespace

HomeLeftMenuItemButton::HomeLeftMenuItemButton(QWidget *parent)
    : QPushButton(parent)
{
    _textLabel = new QLabel(this);
    _textLabel->setObjectName(QStringLiteral("textLabel"));
    _textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _textLabel->setScaledContents(false);
    _imageLabel = new QLabel(this);
    _imageLabel->setObjectName(QStringLiteral("imageLabel"));
    _imageLabel->setAlignment(Qt::AlignCenter);
    _imageLabel->setScaledContents(true);
    _imageLabel->setMaximumSize(32, 32);
    _imageLabel->setMinimumSize(32, 32);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(_imageLabel, 0, Qt::AlignVCenter);
    layout->addWidget(_textLabel, 1, Qt::AlignVCenter);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 0, 0, 0);
    setStyleSheet(QStringLiteral("font: 23 14px;                  border:none;                  font-weight:400;"));
    setTextColor(QColor(57, 57, 70, 0xCC));
}

HomeLeftMenuItemButton::~HomeLeftMenuItemButton() = default;

void HomeLeftMenuItemButton::setText(const QString &text)
{
    _textLabel->setText(text);
}

QString HomeLeftMenuItemButton::text() const
{
    return _textLabel->text();
}

void HomeLeftMenuItemButton::setTextColor(const QColor &color)
{
    paintItemLabelText(_textLabel, color);
}

void HomeLeftMenuItemButton::setIcon(const QString &path)
{
    _icon = path;
    updateImage();
}

void HomeLeftMenuItemButton::updateImage()
{
    if (!_icon.isEmpty())
        _imageLabel->setPixmap(QPixmap(_icon));
}

void HomeLeftMenuItemButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    updateImage();
}

#include "moc_HomeLeftMenuItemButton.cpp"
