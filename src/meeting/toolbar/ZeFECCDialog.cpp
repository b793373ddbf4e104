#include "ZeFECCDialog.h"

#include "FrameLayout.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeFECCOperationWidget.h"
#include "ZeResourceManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kBundle = QStringLiteral("ZeFECC.rcc");
// The engine's speed of a far-end camera command; the client always asks for the same.
constexpr int kCommandValue = 10;
constexpr int kCanZoom = 16;
constexpr int kDialogWidth = 280;
constexpr int kDialogHeight = 240;
constexpr int kNoteBottomMargin = 10;

} // namespace

ZeFECCDialog::ZeFECCDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::SubWindow);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZeFECCDialog"));
    // A window list names the dialog by its title bar's text.
    setWindowTitle(tr("遥控摄像头"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    outer->addWidget(content);
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto *topBar = new QWidget(content);
    topBar->setObjectName(QStringLiteral("widget_topbar"));
    topBar->setFixedHeight(30);
    auto *topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(20, 0, 10, 0);
    auto *title = new QLabel(tr("遥控摄像头"), topBar);
    title->setObjectName(QStringLiteral("label_title"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255)"));
    topLayout->addWidget(title);
    auto *close = new QPushButton(topBar);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setFixedSize(10, 10);
    topLayout->addWidget(close);
    rows->addWidget(topBar);

    auto *operation = new QWidget(content);
    operation->setObjectName(QStringLiteral("widget_operation"));
    operation->setFixedHeight(156);
    auto *operationLayout = new QHBoxLayout(operation);
    operationLayout->setSpacing(18);
    operationLayout->setContentsMargins(28, 22, 28, 22);
    _zoomIn = new ZeFECCButton(operation);
    _zoomIn->setObjectName(QStringLiteral("btn_zoomIn"));
    _zoomIn->setFixedSize(36, 36);
    auto *padHolder = new QWidget(operation);
    padHolder->setObjectName(QStringLiteral("widget_bg"));
    padHolder->setFixedSize(114, 114);
    _zoomOut = new ZeFECCButton(operation);
    _zoomOut->setObjectName(QStringLiteral("btn_zoomOut"));
    _zoomOut->setFixedSize(36, 36);
    operationLayout->addWidget(_zoomIn);
    operationLayout->addWidget(padHolder);
    operationLayout->addWidget(_zoomOut);
    rows->addWidget(operation);

    auto *noteRow = new QWidget(content);
    noteRow->setObjectName(QStringLiteral("widget_note"));
    auto *noteLayout = new QHBoxLayout(noteRow);
    noteLayout->setContentsMargins(10, 0, 10, 0);
    auto *note = new QLabel(noteRow);
    note->setObjectName(QStringLiteral("label_note"));
    note->setWordWrap(true);
    note->setText(
        tr("<html><head/><body><p><img src=\":/res/meeting/diableFunction.png\"/><span>    "
           "默认控制当前大窗口中的参会终端摄像头；或者双击视频窗口，全屏后再进行遥控</span></p></body></html>"));
    noteLayout->addWidget(note);
    rows->addWidget(noteRow);

    if (!ZeResourceManager::registerResource(kBundle))
        UILogImpl("UI", 1, "%s %s is not available", __FUNCTION__, kBundle.toUtf8().constData());
    setTitleBar(topBar);
    setBackgroundColor(QColor(255, 255, 255, 127));
    setMoveToCenterWhenVisible(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(readStyleSheet(QStringLiteral(":/qss/ZeFECCDialog.qss")));

    auto *padLayout = new FrameLayout(padHolder, 0, 0, 0);
    _background = new QLabel(padHolder);
    _background->setObjectName(QStringLiteral("lb_bg"));
    _background->setScaledContents(true);
    _background->setPixmap(QPixmap(QStringLiteral(":/icons/fecc_big_circle.png")));
    padLayout->addWidget(_background);
    _background->setGeometry(0, 0, 114, 114);
    _pad = new ZeFECCOperationWidget(padHolder);
    _pad->resize(114, 114);
    padLayout->addWidget(_pad);
    connect(_pad, &ZeFECCOperationWidget::sigFECCOperationOccurred, this, &ZeFECCDialog::_send);
    // The note wraps at the dialog's width below the pad. Where its lines fit the dialog's 280 x 240,
    // as the Chinese ones do, the dialog keeps that size and the note's margin above the bottom
    // edge gives way to them; a longer language's lines grow the dialog downwards, by what they
    // need with the whole margin below them.
    note->ensurePolished();
    const QMargins noteMargins = noteLayout->contentsMargins();
    const int noteHeight = note->heightForWidth(kDialogWidth - noteMargins.left() - noteMargins.right());
    const int noteRoom = kDialogHeight - topBar->height() - operation->height() - noteMargins.top();
    const int bottomMargin = noteHeight <= noteRoom ? std::min(kNoteBottomMargin, noteRoom - noteHeight)
                                                    : kNoteBottomMargin;
    noteLayout->setContentsMargins(noteMargins.left(), noteMargins.top(), noteMargins.right(), bottomMargin);
    resize(kDialogWidth, std::max(kDialogHeight, kDialogHeight - noteRoom + noteHeight + bottomMargin));

    _zoomIn->setButtonType(ZeFECCButton::ZoomIn);
    _zoomOut->setButtonType(ZeFECCButton::ZoomOut);
    connect(_zoomIn, &ZeFECCButton::sigFECCOperationOccurred, this, &ZeFECCDialog::onFECCOperationOccurred);
    connect(_zoomOut, &ZeFECCButton::sigFECCOperationOccurred, this, &ZeFECCDialog::onFECCOperationOccurred);
    connect(close, &QPushButton::clicked, this, &ZeFECCDialog::on_bt_close_clicked);

    connect(this, &QObject::destroyed, this, [](QObject *self) { QuickApplication::UnsubscribeEvent(self); });
    QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigFeccSetCapability.toLatin1(), -1);
}

ZeFECCDialog::~ZeFECCDialog()
{
    QuickApplication::UnsubscribeEvent(this);
    ZeResourceManager::unregisterResource(kBundle);
}

void ZeFECCDialog::onFECCOperationOccurred(ZeFECCButton::UIFECCCommand command)
{
    _send(command, _callUri);
}

void ZeFECCDialog::_send(ZeFECCButton::UIFECCCommand command, const QString &callUri)
{
    if (command == ZeFECCButton::NoCommand) {
        UILogImpl("UI", 2, "%s unknown FECC operation", "onFECCOperationOccurred");
        return;
    }
    const QByteArray uri = callUri.toUtf8();
    OrvaSdkAdaptor::getInstance()->farEndHardwareControlForUri(uri.constData(), OrvaSDK::ZeFECCCommand(int(command)),
                                                               kCommandValue);
}

void ZeFECCDialog::on_sigFeccSetCapability(int capability, int participantId, QString callUri)
{
    Q_UNUSED(participantId)
    _callUri = callUri;
    const bool zoom = (capability & kCanZoom) != 0;
    _zoomIn->setVisible(zoom);
    _zoomOut->setVisible(zoom);
    if (capability == 0) {
        close();
        return;
    }
    show();
    raise();
}

void ZeFECCDialog::on_bt_close_clicked()
{
    Q_EMIT closeRemoteCamera();
    close();
}

#include "moc_ZeFECCDialog.cpp"
