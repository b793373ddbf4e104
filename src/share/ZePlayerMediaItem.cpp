#include "ZePlayerMediaItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct MediaItemLook
{
    const char *titleColor;
    const char *content;
    int leftMargin;
};

MediaItemLook mediaItemLook(ZePlayerMediaItem::ItemState state)
{
    switch (state) {
    case ZePlayerMediaItem::Hovered:
        return {"#cc53bbff", "background-color: #0affffff;", 16};
    case ZePlayerMediaItem::Current:
        return {"#53bbff", "background-color: #14ffffff;", 12};
    default:
        return {"#e5ffffff", "background-color: #171a1e;", 16};
    }
}

} // namespace

ZePlayerMediaItem::ZePlayerMediaItem(const QString &name)
    : QWidget(nullptr)
    , _name(name)
    , _currentName(tr("· ") + name)
{
    setObjectName(QStringLiteral("ShareMediaItem"));
    setFixedSize(220, 36);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    _contentWidget = new QWidget(this);
    _contentWidget->setObjectName(QStringLiteral("contentWidget"));
    outer->addWidget(_contentWidget);
    _rowLayout = new QHBoxLayout(_contentWidget);
    _rowLayout->setSpacing(4);
    _rowLayout->setContentsMargins(16, 0, 8, 0);
    _titleLabel = new QLabel(_contentWidget);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _rowLayout->addWidget(_titleLabel);
    _clearBtn = new QPushButton(_contentWidget);
    _clearBtn->setObjectName(QStringLiteral("clearBtn"));
    _clearBtn->setFixedSize(16, 36);
    _clearBtn->setFlat(true);
    _clearBtn->setIconSize(QSize(14, 14));
    _clearBtn->setCursor(Qt::PointingHandCursor);
    _rowLayout->addWidget(_clearBtn);
    QMetaObject::connectSlotsByName(this);
    updateItemState(Normal);
    _clearBtn->hide();
}

ZePlayerMediaItem::~ZePlayerMediaItem() = default;

void ZePlayerMediaItem::updateItemState(ItemState state)
{
    _state = state;
    if (state != Normal && state != Hovered && state != Current)
        return;
    const MediaItemLook look = mediaItemLook(state);
    _titleLabel->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1; background-color: #00ffffff;").arg(QLatin1String(look.titleColor)));
    _contentWidget->setStyleSheet(QLatin1String(look.content));
    QMargins margins = _rowLayout->contentsMargins();
    margins.setLeft(look.leftMargin);
    _rowLayout->setContentsMargins(margins);
    _titleLabel->setText(state == Current ? _currentName : _name);
}

void ZePlayerMediaItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    if (_state != Current)
        updateItemState(Hovered);
    // The button's pictures are read when its style sheet is applied, each time the row is
    // polished again: a long playlist would read them for every row it never shows them in.
    if (_clearBtn->styleSheet().isEmpty()) {
        _clearBtn->setStyleSheet(QStringLiteral(
            "QPushButton{border:none;image:url(:/icons/clear_normal.png);}"
            "QPushButton:hover{image:url(:/icons/clear_hover.png);}"
            "QPushButton:pressed{image:url(:/icons/clear_click.png);}"));
    }
    _clearBtn->show();
}

void ZePlayerMediaItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (_state != Current)
        updateItemState(Normal);
    _clearBtn->hide();
}

void ZePlayerMediaItem::on_clearBtn_pressed()
{
    Q_EMIT deleteMedia(this);
}

#include "moc_ZePlayerMediaItem.cpp"
