#include "ZeAICaptionMenu.h"

#include "ZeAICaptionMenuItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
// The panel's colour, also the pointer's under it.
const char kCaptionMenuColour[] = "#F5232433";
// The pointer is painted in the 10 px under the panel.
constexpr int kCaptionMenuPointerSpace = 10;
constexpr int kCaptionMenuGap = 4;
} // namespace

ZeAICaptionMenu::ZeAICaptionMenu(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setMinimumSize(120, 248);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, kCaptionMenuPointerSpace);
    outer->setSpacing(0);

    _frame = new QFrame(this);
    _frame->setObjectName(QStringLiteral("frameContainer"));
    _frame->setStyleSheet(QStringLiteral("background-color:#F5232433; border: 1px solid #F5232433; border-radius:5px;"));
    outer->addWidget(_frame);

    auto *rows = new QVBoxLayout(_frame);
    rows->setContentsMargins(0, 12, 0, 0);
    rows->setSpacing(6);
    _speakerGroup = new QButtonGroup(this);
    _speakerGroup->setExclusive(true);
    _captionGroup = new QButtonGroup(this);
    _captionGroup->setExclusive(true);

    auto *speakerTitle = new ZeAICaptionMenuItem(_frame, ZeAICaptionMenuItem::Title);
    speakerTitle->setItemText(tr("我说的语言"));
    rows->addWidget(speakerTitle);
    _addCheckRow(rows, tr("简体中文"), _speakerGroup, CN, true);
    _addCheckRow(rows, QStringLiteral("English"), _speakerGroup, EN, false);
    rows->addSpacing(12);
    rows->addWidget(new ZeAICaptionMenuItem(_frame, ZeAICaptionMenuItem::LINE));
    rows->addSpacing(11);
    auto *captionTitle = new ZeAICaptionMenuItem(_frame, ZeAICaptionMenuItem::Title);
    captionTitle->setItemText(tr("字幕显示的语言"));
    rows->addWidget(captionTitle);
    _addCheckRow(rows, tr("简体中文"), _captionGroup, CN, true);
    _addCheckRow(rows, QStringLiteral("English"), _captionGroup, EN, false);
    _addCheckRow(rows, tr("中英双语"), _captionGroup, CN_EN, false);
    rows->addStretch();

    connect(_speakerGroup, &QButtonGroup::idToggled, this,
            &ZeAICaptionMenu::onSpeakerItemToggled);
    connect(_captionGroup, &QButtonGroup::idToggled, this,
            &ZeAICaptionMenu::onCaptionItemToggled);
}

ZeAICaptionMenu::~ZeAICaptionMenu()
{
    qApp->removeEventFilter(this);
}

void ZeAICaptionMenu::_addCheckRow(QLayout *layout, const QString &text, QButtonGroup *group, int id, bool checked)
{
    auto *row = new ZeAICaptionMenuItem(_frame, ZeAICaptionMenuItem::CBItem);
    row->setItemText(text);
    auto *box = static_cast<QCheckBox *>(row->itemWidget());
    box->setChecked(checked);
    group->addButton(box, id);
    layout->addWidget(row);
}

void ZeAICaptionMenu::setDefaultLanguageType(ZeAICaptionMenu::LanguageType speaker,
                                             ZeAICaptionMenu::LanguageType caption)
{
    // Stored first, so that the toggles below find nothing changed and signal nothing.
    _speakerLanguage = speaker;
    _captionLanguage = caption;
    if (speaker == CN || speaker == EN) {
        if (QAbstractButton *box = _speakerGroup->button(speaker))
            box->setChecked(true);
    }
    if (caption == CN || caption == EN || caption == CN_EN) {
        if (QAbstractButton *box = _captionGroup->button(caption))
            box->setChecked(true);
    }
}

void ZeAICaptionMenu::setAnchorView(QWidget *anchor)
{
    _anchor = anchor;
    if (!anchor)
        return;
    // The anchor's origin in the coordinates of the menu's parent.
    const QPoint origin = mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0))) + pos();
    move(origin.x() + anchor->width() / 2 - width() / 2, origin.y() - (height() + kCaptionMenuGap));
}

void ZeAICaptionMenu::onSpeakerItemToggled(int id, bool checked)
{
    if (!checked)
        return;
    const LanguageType value = id == EN ? EN : CN;
    if (value == _speakerLanguage)
        return;
    _speakerLanguage = value;
    Q_EMIT speakerLanguageChanged();
}

void ZeAICaptionMenu::onCaptionItemToggled(int id, bool checked)
{
    if (!checked)
        return;
    const LanguageType value = id == EN ? EN : (id == CN_EN ? CN_EN : CN);
    if (value == _captionLanguage)
        return;
    _captionLanguage = value;
    Q_EMIT captionLanguageChanged();
}

void ZeAICaptionMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
    Q_EMIT sigVisibleChanged();
}

void ZeAICaptionMenu::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    qApp->removeEventFilter(this);
    Q_EMIT sigVisibleChanged();
}

void ZeAICaptionMenu::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QLatin1String(kCaptionMenuColour)));
    const int w = width();
    const int frameBottom = _frame->height() - 1;
    const QPointF points[] = {QPointF(w / 2 - 15, frameBottom), QPointF(w / 2, height() - kCaptionMenuGap),
                              QPointF(w / 2 + 15, frameBottom)};
    painter.drawPolygon(points, 3);
}

bool ZeAICaptionMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the anchor is left to the anchor's own click, which toggles the menu. Where the
    // press lies is read from the press itself: enter and leave events may lag behind it.
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        const auto under = [global](const QWidget *widget) {
            return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(global));
        };
        if (!under(this) && (!_anchor || !under(_anchor)))
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ZeAICaptionMenu.cpp"
