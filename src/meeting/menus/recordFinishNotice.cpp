#include "recordFinishNotice.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

// How long the notice stays after it became visible.
constexpr int kRecordNoticeLifeMs = 3000;

} // namespace

recordFinishNotice::recordFinishNotice(QWidget *parent)
    : QWidget(parent)
    , _hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("recordFinishNotice"));
    resize(522, 66);
    setWindowTitle(tr("录制完成"));
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(20, 8, 20, 8);
    _description = new QLabel(tr("录制完成，录制视频已保存到云会议室管理员的文件夹中"), this);
    _description->setObjectName(QStringLiteral("label_description"));
    QFont font = _description->font();
    font.setPointSize(12);
    _description->setFont(font);
    _description->setAlignment(Qt::AlignCenter);
    row->addWidget(_description);
    setStyleSheet(
        QStringLiteral("#label_description{font-size:12px;font-weight:400;color:rgba(57, 57, 70, 0.8);}"));
    _hideTimer->setSingleShot(true);
    _hideTimer->setInterval(kRecordNoticeLifeMs);
    connect(_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

recordFinishNotice::~recordFinishNotice() = default;

void recordFinishNotice::setDescription(const QString &description)
{
    _description->setText(description);
    adjustSize();
}

QString recordFinishNotice::description() const
{
    return _description->text();
}

void recordFinishNotice::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::transparent);
    painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), 3, 3, Qt::AbsoluteSize);
    painter.end();
    QWidget::paintEvent(event);
}

void recordFinishNotice::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _hideTimer->start();
}

#include "moc_recordFinishNotice.cpp"
