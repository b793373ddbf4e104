#include "ContentToolWidget.h"

#include "ZeApplication.h"
#include "ZeResourceManager.h"
#include "ZeTools.h"
#include "ui_ContentToolWidget.h"

#include <QFont>
#include <QFontMetrics>

namespace {
const QString kToolWidgetMeetingKit = QStringLiteral("ZeMeetingkit.rcc");
// Room for the button and the text's margins beside the text.
constexpr int kChrome = 92;
constexpr int kMinWidth = 256;
constexpr int kMaxWidth = 356;
// A name is cut until the text is narrower than this.
constexpr int kCutTextWidth = 265;
constexpr int kButtonWidth = 44;
} // namespace

ContentToolWidget::ContentToolWidget(QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::ContentToolWidget)
{
    // The tool button's picture ships in the meeting kit.
    ZeResourceManager::registerResource(kToolWidgetMeetingKit);
    _ui->setupUi(this);
    connect(_ui->pushButton, &QPushButton::clicked, this, &ContentToolWidget::sigtoolButtonClicked);
}

ContentToolWidget::~ContentToolWidget()
{
    delete _ui;
    ZeResourceManager::unregisterResource(kToolWidgetMeetingKit);
}

QFont ContentToolWidget::bannerFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    return font;
}

int ContentToolWidget::setContentOwerName(const QString &name)
{
    const QString prefix = ZeApplication::currentLanguage() == QLatin1String("en_US") ? QString() : tr("您正在观看");
    const QString suffix = tr("的共享");
    const QFontMetrics metrics(bannerFont());
    QString shown = name;
    QString text = prefix + shown + suffix;
    int width = ZeTools::horizontalAdvance(metrics, text) + kChrome;
    if (width < kMinWidth) {
        width = kMinWidth;
    } else if (width > kMaxWidth) {
        // Cut the name from its end until the text fits; with nothing of the name left, stop.
        while (!shown.isEmpty() && ZeTools::horizontalAdvance(metrics, text) >= kCutTextWidth) {
            shown.chop(1);
            text = prefix + shown + suffix;
        }
        width = ZeTools::horizontalAdvance(metrics, text) + kChrome;
    }
    setFixedWidth(width);
    _ui->title_label->setFixedWidth(width - kButtonWidth);
    _ui->title_label->setText(text);
    _ui->title_label->setAlignment(Qt::AlignCenter);
    return width;
}

#include "moc_ContentToolWidget.cpp"
