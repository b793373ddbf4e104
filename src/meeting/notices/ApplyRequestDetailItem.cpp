#include "ApplyRequestDetailItem.h"

#include "ZeTools.h"
#include "ui_ApplyRequestDetailItem.h"

#include <QByteArray>
#include <QDateTime>

namespace {
// Keeps the name clear of the time at the row's right end.
constexpr int kNameToTimeGap = 50;
} // namespace

ApplyRequestDetailItem::ApplyRequestDetailItem(QWidget *parent)
    : BaseWidget(parent, false, false)
    , _ui(new Ui::ApplyRequestDetailItem)
{
    _ui->setupUi(this);
}

ApplyRequestDetailItem::~ApplyRequestDetailItem()
{
    delete _ui;
}

QString ApplyRequestDetailItem::decodeName(const QString &name)
{
    // The default decoding skips characters outside the alphabet instead of failing.
    const QByteArray bytes = QByteArray::fromBase64(name.toUtf8());
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

void ApplyRequestDetailItem::loadData(const QString &name, qint64 time)
{
    // The labels' fonts come from their style sheets, which apply at polish.
    ensurePolished();
    _ui->lb_name->ensurePolished();
    _ui->lb_time->ensurePolished();
    const QString timeText = QDateTime::fromMSecsSinceEpoch(time).toLocalTime().toString(QStringLiteral("hh:mm"));
    const int room = width() - ZeTools::horizontalAdvance(_ui->lb_time->fontMetrics(), timeText) - kNameToTimeGap;
    // A plain-text label: markup in somebody's name is shown as typed.
    _ui->lb_name->setText(_ui->lb_name->fontMetrics().elidedText(decodeName(name), Qt::ElideRight, room));
    _ui->lb_time->setText(timeText);
}

#include "moc_ApplyRequestDetailItem.cpp"
