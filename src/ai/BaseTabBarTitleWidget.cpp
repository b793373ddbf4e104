#include "BaseTabBarTitleWidget.h"

#include "ZeTools.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kTabTitleMinWidth = 50;
constexpr int kTabTitleHeight = 26;
constexpr int kTabTitleFontPixels = 12;
} // namespace

BaseTabBarTitleWidget::BaseTabBarTitleWidget(QWidget *parent, const QString &title)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _title = new QLabel(this);
    _title->setObjectName(QStringLiteral("title"));
    _title->setFixedHeight(kTabTitleHeight);
    _title->setAlignment(Qt::AlignCenter);
    QFont font = _title->font();
    font.setPixelSize(kTabTitleFontPixels);
    _title->setFont(font);
    _line = new QLabel(this);
    _line->setObjectName(QStringLiteral("line"));
    _line->setFixedSize(40, 2);
    _line->setStyleSheet(QStringLiteral("background:rgb(56, 118, 255)"));
    _line->hide();
    column->addWidget(_title, 0, Qt::AlignHCenter);
    column->addWidget(_line, 0, Qt::AlignHCenter);
    setTitle(title);
}

BaseTabBarTitleWidget::~BaseTabBarTitleWidget() = default;

void BaseTabBarTitleWidget::setTitle(const QString &title)
{
    _title->setText(title);
    _title->setStyleSheet(QStringLiteral("font-size: 12px; color: rgba(57,57,70,204);"));
    const int width = ZeTools::horizontalAdvance(QFontMetrics(_title->font()), title);
    setFixedWidth(qMax(kTabTitleMinWidth, width));
}

void BaseTabBarTitleWidget::setSelected(bool selected)
{
    _line->setVisible(selected);
    _title->setStyleSheet(selected ? QStringLiteral("font-size: 12px;color:rgb(56, 118, 255);")
                                   : QStringLiteral("font-size: 12px;color:rgb(57,57,70,204);"));
}

QString BaseTabBarTitleWidget::title() const
{
    return _title->text();
}

bool BaseTabBarTitleWidget::isSelected() const
{
    return !_line->isHidden();
}

#include "moc_BaseTabBarTitleWidget.cpp"
