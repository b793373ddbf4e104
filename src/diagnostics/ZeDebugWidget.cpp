#include "ZeDebugWidget.h"

#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeUiCompat.h"
#include "ui_ZeDebugWidget.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QMap>
#include <QMetaType>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

#include <vector>

namespace {

const QColor kDebugTitleBar(19, 21, 22);

// The switches top to bottom, each with the dump kind it stands for.
std::vector<std::pair<QCheckBox *, OrvaSDK::ZeDumpType>> dumpSwitches(const Ui_ZeDebugWidget &ui)
{
    return {{ui.cb_decInputPVRX, OrvaSDK::ZeDumpType_DecInputPVRX},
            {ui.cb_decInputCVRX, OrvaSDK::ZeDumpType_DecInputCVRX},
            {ui.cb_encOutputPVTX, OrvaSDK::ZeDumpType_EncOutputPVTX},
            {ui.cb_encOutputCVTX, OrvaSDK::ZeDumpType_EncOutputCVTX},
            {ui.cb_rtpInputPVRX, OrvaSDK::ZeDumpType_RTPInputPVRX},
            {ui.cb_rtpInputCVRX, OrvaSDK::ZeDumpType_RTPInputCVRX},
            {ui.cb_rtpOutputPVTX, OrvaSDK::ZeDumpType_RTPOutputPVTX},
            {ui.cb_rtpOutputCVTX, OrvaSDK::ZeDumpType_RTPOutputCVTX}};
}

QString debugLatin1(const OrvaSDK::ZeString &text)
{
    return QString::fromLatin1(text.c_str());
}

} // namespace

ZeDebugWidget::ZeDebugWidget(QWidget *parent)
    : BaseFramelessWidget(parent)
    , _ui(new Ui_ZeDebugWidget)
{
    _ui->setupUi(this);
    setTitleBar(_ui->titlebar, true);
    refresh();
    _setDumpCheckbox();
    qRegisterMetaType<OrvaSDK::ZeDumpType>("ZeDumpType");

    QScreen *screen = ZeUiCompat::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/ZeDebugWidget.qss")));

    // The panel keeps the default look; its title row is dark so that the white title buttons show.
    QPalette titlePalette = _ui->titlebar->palette();
    titlePalette.setColor(QPalette::Window, kDebugTitleBar);
    _ui->titlebar->setPalette(titlePalette);
    _ui->titlebar->setAutoFillBackground(true);
    _ui->bt_min->setIcon(QStringLiteral(":/res/meeting/meeting_min.png"));
    _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/meeting_max.png"));
    _ui->bt_close->setIcon(QStringLiteral(":/res/meeting/meeting_close.png"));

    connect(_ui->bt_close, &QPushButton::clicked, this, &ZeDebugWidget::close);
    connect(_ui->bt_min, &QPushButton::clicked, this, [this] {
        showMinimized();
        _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/ic_meeting_over.png"));
    });
    connect(_ui->bt_max, &QPushButton::clicked, this, [this] {
        if (windowState() == Qt::WindowMaximized) {
            showNormal();
            _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/meeting_max.png"));
        } else {
            showMaximized();
            _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/ic_meeting_over.png"));
        }
    });
}

ZeDebugWidget::~ZeDebugWidget()
{
    delete _ui;
}

void ZeDebugWidget::refresh()
{
    const OrvaSDK::ZeDetailStatistics *record = OrvaSdkAdaptor::getInstance()->getDetailStatistics();
    if (!record) {
        UILogImpl("UI", 1, "%s, the engine gave no detail statistics", __FUNCTION__);
        showDetail(OrvaSDK::ZeDetailStatistics());
        return;
    }
    showDetail(*record);
}

void ZeDebugWidget::showDetail(const OrvaSDK::ZeDetailStatistics &record)
{
    // The engine's texts are shown as they are: as plain text, never as markup. The roster is
    // UTF-8 (names), the other blocks Latin-1.
    _ui->dba_text->setPlainText(debugLatin1(record.DBA));
    _ui->etc_text->setPlainText(debugLatin1(record.ETC));
    _ui->arx_text->setPlainText(debugLatin1(record.ARX));
    _ui->atx_text->setPlainText(debugLatin1(record.ATX));
    _ui->vtx_text->setPlainText(debugLatin1(record.VTX));
    _ui->vrx_text->setPlainText(debugLatin1(record.VRX));
    _ui->roster_text->setPlainText(QString::fromUtf8(record.ROSTER.c_str()));
    _ui->carx_text->setPlainText(debugLatin1(record.CARX));
    _ui->catx_text->setPlainText(debugLatin1(record.CATX));
    _ui->cvtx_text->setPlainText(debugLatin1(record.CVTX));
    _ui->cvrx_text->setPlainText(debugLatin1(record.CVRX));
}

void ZeDebugWidget::_setDumpCheckbox()
{
    const QMap<OrvaSDK::ZeDumpType, bool> map = OrvaSdkAdaptor::getInstance()->getDumpStateMap();
    for (const auto &entry : dumpSwitches(*_ui))
        entry.first->setCheckState(map.value(entry.second, false) ? Qt::Checked : Qt::Unchecked);
}

void ZeDebugWidget::on_Refresh_clicked()
{
    refresh();
}

void ZeDebugWidget::on_bt_updateDump_clicked()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    uint32_t mask = 0;
    QMap<OrvaSDK::ZeDumpType, bool> map;
    for (const auto &entry : dumpSwitches(*_ui)) {
        if (entry.first->checkState() != Qt::Checked)
            continue;
        mask |= bridge->getDumpFlagValue(entry.second);
        map.insert(entry.second, true);
    }
    bridge->setDumpStateMap(map);
    bridge->setMediaDumpMask(mask);
}

void ZeDebugWidget::on_bt_saveDump_clicked()
{
    OrvaSdkAdaptor::getInstance()->saveAudioDump();
}

#include "moc_ZeDebugWidget.cpp"
