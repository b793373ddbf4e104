#include "ApplyRequesetDetailDialog.h"

#include "ApplyRequestDetailItem.h"
#include "ZeResourceManager.h"
#include "ui_ApplyRequesetDetailDialog.h"

#include <QListWidgetItem>

#include <algorithm>

namespace {
const QString kRequestSpeak = QStringLiteral("requestSpeak");
const QString kMeetingKit = QStringLiteral("ZeMeetingkit.rcc");

qint64 requestTime(const ApplySpeakInfo &info)
{
    // A time that is not a number counts as the epoch.
    return info.time.toLongLong();
}
} // namespace

ApplyRequesetDetailDialog::ApplyRequesetDetailDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::ApplyRequesetDetailDialog)
{
    // The dialog's style sheet ships in the meeting kit.
    ZeResourceManager::registerResource(kMeetingKit);
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_applyRequestDetail.qss"));
    setTitleBar(_ui->widget);
    connect(_ui->bt_close, &QPushButton::clicked, this, &QDialog::close);
    connect(_ui->bt_min, &QPushButton::clicked, this, [this] { showMinimized(); });
}

ApplyRequesetDetailDialog::~ApplyRequesetDetailDialog()
{
    delete _ui;
    ZeResourceManager::unregisterResource(kMeetingKit);
}

void ApplyRequesetDetailDialog::updateApplyData(ApplySpeakInfo info)
{
    if (info.type == kRequestSpeak) {
        _pending.insert(info.id, info);
    } else {
        _pending.remove(info.id);
        if (_pending.isEmpty())
            hide();
    }

    // Earliest request first, by the time as a number; equal times keep the order of their ids,
    // so that the list and its title do not change between rebuilds.
    QList<ApplySpeakInfo> requests = _pending.values();
    std::stable_sort(requests.begin(), requests.end(),
                     [](const ApplySpeakInfo &a, const ApplySpeakInfo &b) { return requestTime(a) < requestTime(b); });

    _ui->listWidget->clear();
    _title.clear();
    for (int i = 0; i < requests.size(); ++i) {
        const ApplySpeakInfo &request = requests.at(i);
        auto *entry = new QListWidgetItem(_ui->listWidget);
        entry->setSizeHint(QSize(380, 40));
        auto *row = new ApplyRequestDetailItem(_ui->listWidget);
        row->loadData(request.name, requestTime(request));
        row->show();
        _ui->listWidget->setItemWidget(entry, row);
        if (i == 0) // the strip names the earliest requester
            _title = ApplyRequestDetailItem::decodeName(request.name);
    }
}

void ApplyRequesetDetailDialog::clearData()
{
    _pending.clear();
    _ui->listWidget->clear();
}

#include "moc_ApplyRequesetDetailDialog.cpp"
