#include "ContentToolMenuItem.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {
constexpr int kRowWidth = 140;
constexpr int kRowHeight = 20;
constexpr int kMarkSide = 12;
// The title of a check item leaves room for the mark.
constexpr int kCheckIndent = 16;
} // namespace

ContentToolMenuItem::ContentToolMenuItem(QWidget *parent, bool isSectionTitle, bool bright)
    : QWidget(parent)
    , _isSectionTitle(isSectionTitle)
{
    setFixedSize(kRowWidth, kRowHeight);
    _title = new QLabel(this);
    _title->setObjectName(QStringLiteral("titleLabel"));
    _title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _title->setStyleSheet(
        bright ? QStringLiteral("QLabel{font:23 12px \"Microsoft YaHei\";color:rgba(255,255,255,0.8);}")
               : QStringLiteral("QLabel{font:23 12px \"Microsoft YaHei\";color:rgba(255,255,255,0.4);}"));
    if (!isSectionTitle) {
        _checkMark = new QLabel(this);
        _checkMark->setObjectName(QStringLiteral("checkMark"));
        _checkMark->setFixedSize(kMarkSide, kMarkSide);
        _checkMark->setScaledContents(true);
        _checkMark->setPixmap(QPixmap(QStringLiteral(":/res/meeting/icon_contentMenuSelected.png")));
        _checkMark->move(0, (kRowHeight - kMarkSide) / 2);
        _checkMark->hide();
    }
    _placeTitle();
}

ContentToolMenuItem::~ContentToolMenuItem() = default;

void ContentToolMenuItem::_placeTitle()
{
    const int left = _isSectionTitle ? 0 : kCheckIndent;
    _title->setGeometry(left, 0, width() - left, height());
}

void ContentToolMenuItem::setTitleText(const QString &text)
{
    _title->setText(text);
    _placeTitle();
}

void ContentToolMenuItem::setSectionIndex(int section, int index)
{
    _section = section;
    _index = index;
}

void ContentToolMenuItem::setChecked(bool checked)
{
    if (_checkMark)
        _checkMark->setVisible(checked);
}

bool ContentToolMenuItem::isChecked() const
{
    return _checkMark && !_checkMark->isHidden();
}

void ContentToolMenuItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    Q_EMIT sigClicked(_section, _index);
}

void ContentToolMenuItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _placeTitle();
}

#include "moc_ContentToolMenuItem.cpp"
