#include "ShareReminder.h"

#include "ZeTools.h"

#include <QLabel>

namespace {

constexpr int kReminderMoreKind = 1;

} // namespace

ShareReminder::ShareReminder(QWidget *parent, int kind)
    : QWidget(parent)
    , _kind(kind)
{
    setObjectName(QStringLiteral("ShareReminder"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(100, 100);
    _inner = new QWidget(this);
    _inner->setObjectName(QStringLiteral("widget"));
    _inner->setGeometry(0, 0, 100, 100);
    _label = new QLabel(_inner);
    _label->setObjectName(QStringLiteral("label"));
    _label->setGeometry(10, 40, 16, 12);
    _label->setFixedHeight(12);
    _label->setText(QStringLiteral("9"));
    // A count is only text: it never reads markup.
    _label->setTextFormat(Qt::PlainText);
    _label->setAlignment(kind == kReminderMoreKind ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    updateEnable(true);
}

ShareReminder::~ShareReminder() = default;

void ShareReminder::updateEnable(bool enabled)
{
    _enabled = enabled;
    const QString colour = enabled ? QStringLiteral("#FFFFFF") : QStringLiteral("#4CFFFFFF");
    if (_kind == kReminderMoreKind) {
        _inner->setStyleSheet(
            QStringLiteral("background-color:#EF3737;border: 1px solid #EF3737;border-radius:9px;"));
        // not translated: the name of a font.
        _label->setStyleSheet(QStringLiteral("color:%1;font: 12px \"微软雅黑 Light\";").arg(colour));
    } else {
        _inner->setStyleSheet(QStringLiteral("background-color:#00FFFFFF;border-radius:9px;"));
        // not translated: the name of a font.
        _label->setStyleSheet(QStringLiteral("color:%1;font: 9px \"微软雅黑 Light\";").arg(colour));
    }
}

void ShareReminder::updateNumber(unsigned int count)
{
    const QString text = count <= 99 ? QString::number(count) : tr("···");
    _label->ensurePolished();
    const int w = ZeTools::horizontalAdvance(_label->fontMetrics(), text);
    if (_kind == kReminderMoreKind) {
        const int badge = w + 2 < 7 ? 18 : w + 14;
        setFixedSize(badge, 18);
        _inner->setFixedSize(badge, 18);
        _label->setGeometry((badge - (w + 2)) / 2, 3, w + 2, 12);
    } else if (w < 13) {
        setFixedSize(18, 18);
        _inner->setFixedSize(18, 18);
        _label->setGeometry(3, 3, 12, 12);
    } else {
        setFixedSize(w + 12, 18);
        _inner->setFixedSize(w + 12, 18);
        _label->setGeometry(6, 3, w, 12);
    }
    _label->setText(text);
}

#include "moc_ShareReminder.cpp"
