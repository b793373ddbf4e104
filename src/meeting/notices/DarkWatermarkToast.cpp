#include "DarkWatermarkToast.h"

#include <QColor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>

namespace {
// Long enough to read the one line, short enough not to stand over the video.
constexpr int kAutoHideMs = 3000;
} // namespace

DarkWatermarkToast::DarkWatermarkToast(QWidget *parent, bool autoHide)
    : BaseWidget(parent, true, true)
{
    setObjectName(QStringLiteral("DarkWatermarkToast"));
    setWindowTitle(QStringLiteral("Form"));
    _horizontalLayout = new QHBoxLayout(this);
    _horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    _horizontalLayout->setSpacing(0);
    _horizontalLayout->setContentsMargins(0, 0, 0, 0);
    _frame = new QFrame(this);
    _frame->setObjectName(QStringLiteral("frame"));
    _frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    _frame->setMinimumWidth(254);
    _horizontalLayout->addWidget(_frame);
    _horizontalLayout2 = new QHBoxLayout(_frame);
    _horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    _horizontalLayout2->setSpacing(0);
    _horizontalLayout2->setContentsMargins(10, 5, 10, 5);
    _content = new QLabel(tr("本次会议已开启隐形水印，请勿截屏和翻拍会议画面"), _frame);
    _content->setObjectName(QStringLiteral("content"));
    _content->setAlignment(Qt::AlignCenter);
    _horizontalLayout2->addWidget(_content);
    QMetaObject::connectSlotsByName(this);

    setStyleSheet(BaseWidget::readStyleSheet(QStringLiteral(":/stylesheet/style_dark_watermark_taost.qss")));
    setAttribute(Qt::WA_TranslucentBackground);

    _shadow = new QGraphicsDropShadowEffect;
    _shadow->setOffset(0, 0);
    _shadow->setColor(QColor(QStringLiteral("#4D000000")));
    _shadow->setBlurRadius(5);
    _frame->setGraphicsEffect(_shadow);

    setContentTextSize(11);
    // A notice only: it takes no clicks or keys.
    setEnabled(false);

    if (autoHide) {
        _hideTimer = new QTimer(this);
        _hideTimer->setSingleShot(true);
        connect(_hideTimer, &QTimer::timeout, this, &DarkWatermarkToast::onTimerEvent);
        _hideTimer->start(kAutoHideMs);
    }
}

// The frame owns its shadow effect and deletes it with itself.
DarkWatermarkToast::~DarkWatermarkToast() = default;

void DarkWatermarkToast::setContentTextSize(int pixelSize)
{
    QFont font = _content->font();
    font.setPixelSize(pixelSize);
    _content->setFont(font);
}

void DarkWatermarkToast::onTimerEvent()
{
    hide();
}

#include "moc_DarkWatermarkToast.cpp"
