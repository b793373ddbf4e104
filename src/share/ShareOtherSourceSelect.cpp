#include "ShareOtherSourceSelect.h"

#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "VideoCaptureManager.h"
#include "ZeResourceManager.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char kSelectPlayerBundle[] = "ZePlayer.rcc";
const char kSelectRoleText[] = "second device";
const char kSelectCloseStyle[] =
    "#toolButton_exit2{background-color: rgb(42, 46, 51);} #toolButton_exit2{border:none;}  "
    "#toolButton_exit2:hover{background-color:#CCFF6666;} #toolButton_exit2:pressed{background-color:#FF6666;}";
const char kSelectDeviceListStyle[] =
    "QComboBox{border: 1px solid #D8D8D8; border-radius: 3px; font-size: 12px; color: #393946; padding-left: 8px;"
    " combobox-popup: 0;}"
    "QComboBox:hover{border: 1px solid #3876FF;}"
    "QComboBox::drop-down{width: 40px; border: none;}"
    "QComboBox::down-arrow{image: url(:/res/home/ic_arrow_down.png); width: 12px; height: 12px;}"
    "QComboBox::down-arrow:on, QComboBox::down-arrow:hover{image: url(:/res/home/ic_arrow_down_hover.png);}"
    "QComboBox QAbstractItemView{border: 1px solid #D8D8D8; outline: 0px; selection-background-color: #3876FF;}"
    "QComboBox QAbstractItemView::item{height: 32px;}"
    "QScrollBar:vertical{width: 3px; background: transparent;}"
    "QScrollBar::handle:vertical{background: rgb(0, 170, 255); border-radius: 1px;}"
    "QScrollBar::handle:vertical:hover{background: rgb(1, 209, 255);}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}";
const char kSelectAddressStyle[] =
    "QLineEdit{border: 1px solid #D8D8D8; border-radius: 3px; font-size: 12px; color: #393946; padding-left: 8px;}"
    "QLineEdit:hover{border: 1px solid #3876FF;}";
const char kSelectOkStyle[] =
    "QPushButton{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0.5 rgba(105, 174, 255, "
    "255), stop:1 rgba(56, 118, 255, 255)); color: white; font-size: 12px; border: none; border-radius: 3px;}";
const char kSelectCancelStyle[] =
    "QPushButton{background-color: white; font-size: 12px; color: #393946; border-radius: 3px;}"
    "#pushButton_exit{border: 1px solid #D8D8D8}";

} // namespace

ShareOtherSourceSelect::ShareOtherSourceSelect(bool offerSelectedCamera, QWidget *parent)
    : BaseFramelessWidget(parent)
    , _offerSelectedCamera(offerSelectedCamera)
{
    _buildForm();
    ZeResourceManager::registerResource(QString::fromLatin1(kSelectPlayerBundle));

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("视频输入"));
    moveToScreenCenter(nullptr);
    setTitleBar(_title, false);
    addExcludeItem(_closeButton);

    _closeButton->setStyleSheet(QString::fromLatin1(kSelectCloseStyle));
    _closeButton->setIcon(QStringLiteral(":/res/meeting/meeting_close.png"));
    _deviceList->setView(new QListView(_deviceList));
    _videoInputButton->setChecked(true);
    _addressField->setEnabled(false);
    _cancelButton->setStyleSheet(QString::fromLatin1(kSelectCancelStyle));
    connect(_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(_closeButton, &ImageButton::clicked, this, &QWidget::close);

    _cameras = VideoCaptureManager::instance()->devices();
    _fillDevices(QString());
    connect(VideoCaptureManager::instance(), &VideoCaptureManager::devicesListUpdated, this,
            &ShareOtherSourceSelect::onUpdateDevice);
}

ShareOtherSourceSelect::~ShareOtherSourceSelect()
{
    ZeResourceManager::unregisterResource(QString::fromLatin1(kSelectPlayerBundle));
}

void ShareOtherSourceSelect::_buildForm()
{
    setObjectName(QStringLiteral("ShareOtherSourceSelect"));
    resize(494, 280);
    setStyleSheet(QStringLiteral("#ShareOtherSourceSelect{background-color: rgb(255, 255, 255);}"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    _title = new QWidget(this);
    _title->setObjectName(QStringLiteral("title"));
    _title->setAttribute(Qt::WA_StyledBackground);
    _title->setStyleSheet(QStringLiteral("#title{background-color: rgb(42, 46, 51);\nborder-top-left-radius: 4px; "
                                         "\nborder-top-right-radius: 4px;}"));
    auto *titleLayout = new QHBoxLayout(_title);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    titleLayout->setSpacing(7);
    titleLayout->setContentsMargins(10, 0, 0, 0);
    // The bar reads what the window is named, as the other sources' windows read theirs.
    auto *titleLabel = new QLabel(tr("视频输入"), _title);
    titleLabel->setObjectName(QStringLiteral("title_label"));
    titleLabel->setStyleSheet(QStringLiteral("font: 14px;\ncolor: rgb(255, 254, 251);"));
    titleLayout->addWidget(titleLabel);
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    _closeButton = new ImageButton(_title);
    _closeButton->setObjectName(QStringLiteral("toolButton_exit2"));
    _closeButton->setFixedSize(25, 25);
    _closeButton->setIconSize(QSize(12, 12));
    titleLayout->addWidget(_closeButton);
    outer->addWidget(_title);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("Truewidget"));
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(QStringLiteral("#Truewidget{background-color: rgb(255, 255, 255);\n"
                                       "border-bottom-left-radius:4px;\nborder-bottom-right-radius:4px;}"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    bodyLayout->setContentsMargins(20, 0, 20, bodyLayout->contentsMargins().bottom());

    QFont radioFont;
    radioFont.setPointSize(9);
    auto *deviceGroup = new QVBoxLayout();
    deviceGroup->setObjectName(QStringLiteral("verticalLayout_2"));
    deviceGroup->setSpacing(0);
    deviceGroup->setContentsMargins(0, 0, 0, 0);
    deviceGroup->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    _videoInputButton = new QRadioButton(tr("视频输入"), body);
    _videoInputButton->setObjectName(QStringLiteral("rtButton_videoInput"));
    _videoInputButton->setFont(radioFont);
    deviceGroup->addWidget(_videoInputButton);
    _deviceList = new QComboBox(body);
    _deviceList->setObjectName(QStringLiteral("comboBox_deviceChoose"));
    _deviceList->setMinimumHeight(32);
    _deviceList->setStyleSheet(QString::fromLatin1(kSelectDeviceListStyle));
    deviceGroup->addWidget(_deviceList);
    bodyLayout->addLayout(deviceGroup);

    auto *networkGroup = new QVBoxLayout();
    networkGroup->setObjectName(QStringLiteral("verticalLayout"));
    networkGroup->setSpacing(0);
    networkGroup->setContentsMargins(0, 12, 0, 0);
    _networkButton = new QRadioButton(tr("网络视频设备"), body);
    _networkButton->setObjectName(QStringLiteral("rtButton_onlinteSource"));
    _networkButton->setFont(radioFont);
    networkGroup->addWidget(_networkButton);
    _addressField = new QLineEdit(body);
    _addressField->setObjectName(QStringLiteral("lineEdit_onlineUrl"));
    _addressField->setMinimumHeight(32);
    _addressField->setStyleSheet(QString::fromLatin1(kSelectAddressStyle));
    networkGroup->addWidget(_addressField);
    networkGroup->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    bodyLayout->addLayout(networkGroup);

    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QFont okFont;
    okFont.setWeight(QFont::Normal);
    _okButton = new QPushButton(tr("确定"), body);
    _okButton->setObjectName(QStringLiteral("pushButton_OK"));
    _okButton->setFont(okFont);
    _okButton->setFixedSize(80, 32);
    _okButton->setStyleSheet(QString::fromLatin1(kSelectOkStyle));
    buttons->addWidget(_okButton);
    _cancelButton = new QPushButton(tr("取消"), body);
    _cancelButton->setObjectName(QStringLiteral("pushButton_exit"));
    _cancelButton->setFixedSize(80, 32);
    buttons->addWidget(_cancelButton);
    bodyLayout->addLayout(buttons);
    outer->addWidget(body, 1);

    QMetaObject::connectSlotsByName(this);
}

void ShareOtherSourceSelect::_fillDevices(const QString &keepId)
{
    // Cameras are told apart by their ids: two cameras of one model may share a name.
    _deviceList->clear();
    for (const ZeVideoCapture &camera : qAsConst(_cameras)) {
        if (camera.devName.isEmpty())
            continue;
        if (!camera.isSelected)
            _deviceList->addItem(camera.devName, QVariant::fromValue(camera));
        else if (_offerSelectedCamera)
            _deviceList->insertItem(0, camera.devName, QVariant::fromValue(camera));
    }
    int current = 0;
    for (int i = 0; i < _deviceList->count() && !keepId.isEmpty(); ++i) {
        if (_deviceList->itemData(i, Qt::UserRole).value<ZeVideoCapture>().devId.toUtf8() == keepId.toUtf8())
            current = i;
    }
    if (_deviceList->count() > 0)
        _deviceList->setCurrentIndex(current);
}

void ShareOtherSourceSelect::onUpdateDevice()
{
    // The list is rebuilt from the new cameras, so that no camera that is gone stays selectable
    // and every new one is offered; the camera the user had chosen stays chosen when it is still
    // there.
    const QString keepId = _deviceList->currentIndex() >= 0
                               ? _deviceList->currentData(Qt::UserRole).value<ZeVideoCapture>().devId
                               : QString();
    _cameras = VideoCaptureManager::instance()->devices();
    _fillDevices(keepId);
    UILogImpl("UI", 2, "%s, cameras:%d, listed:%d", "ShareOtherSourceSelect::onUpdateDevice", _cameras.size(),
              _deviceList->count());
}

void ShareOtherSourceSelect::on_rtButton_onlinteSource_clicked()
{
    _deviceList->setEnabled(false);
    _addressField->setEnabled(true);
}

void ShareOtherSourceSelect::on_rtButton_videoInput_clicked()
{
    _addressField->setEnabled(false);
    _deviceList->setEnabled(true);
}

void ShareOtherSourceSelect::on_pushButton_OK_clicked()
{
    shareOtherSourceMsg msg;
    if (_networkButton->isChecked()) {
        msg.type = shareOtherSourceMsg::kNetworkStream;
        msg.value = _addressField->text();
    } else if (_deviceList->count() > 0) {
        const ZeVideoCapture camera = _deviceList->currentData(Qt::UserRole).value<ZeVideoCapture>();
        const QByteArray id = camera.devId.toUtf8();
        OrvaSdkAdaptor::getInstance()->chooseDev(OrvaSDK::ZeMediaDevType_Camera, id.constData(), kSelectRoleText,
                                                 false);
        msg.type = shareOtherSourceMsg::kCaptureDevice;
        msg.value = camera.devId;
    }
    Q_EMIT sendSiginal(msg);
    close();
}

#include "moc_ShareOtherSourceSelect.cpp"
