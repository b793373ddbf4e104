#include "HomeLeftMenuButton.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

void paintLabelText(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, label->foregroundRole(), QBrush(color));
    }
    label->setPalette(palette);
}

} // namespace

HomeLeftMenuButton::HomeLeftMenuButton(QWidget *parent)
    : QPushButton(parent)
{
    _imageLabel = new QLabel(this);
    _imageLabel->setObjectName(QStringLiteral("imageLabel"));
    _imageLabel->setFixedSize(30, 30);
    _imageLabel->setScaledContents(true);
    _textLabel = new QLabel(this);
    _textLabel->setObjectName(QStringLiteral("textLabel"));
    _textLabel->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_imageLabel, 2, Qt::AlignHCenter);
    layout->addWidget(_textLabel, 1, Qt::AlignHCenter);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("background-color: rgb(57, 57, 70);font: 11px;border-radius: none;border: none;"));
    paintLabelText(_textLabel, Qt::white);
    connect(this, &QPushButton::toggled, this, &HomeLeftMenuButton::checkChanged);
}

HomeLeftMenuButton::~HomeLeftMenuButton() = default;

void HomeLeftMenuButton::setText(const QString &text)
{
    _textLabel->setText(text);
}

void HomeLeftMenuButton::setNormalIcon(const QString &path)
{
    _normalIcon = path;
    checkChanged(isChecked());
}

void HomeLeftMenuButton::setCheckedIcon(const QString &path)
{
    _checkedIcon = path;
    checkChanged(isChecked());
}

void HomeLeftMenuButton::checkChanged(bool checked)
{
    _imageLabel->setPixmap(QPixmap(checked ? _checkedIcon : _normalIcon));
    paintLabelText(_textLabel, checked ? QColor(5, 134, 255) : QColor(Qt::white));
}

#include "moc_HomeLeftMenuButton.cpp"
