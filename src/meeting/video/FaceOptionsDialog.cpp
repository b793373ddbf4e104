#include "FaceOptionsDialog.h"

#include "AIFaceManager.h"
#include "UILogImpl.h"
#include "ZeSystemInfo.h"
#include "ZeUiCompat.h"
#include "ui_FaceOptionsDialog.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QTimer>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int kWidth = 440;
constexpr int kHeightWithModes = 350;
constexpr int kHeightWithoutModes = 224;
constexpr int kSystemUos = 2;
// After a move to another screen the dialog is laid out again by toggling the detection box; the
// second flip must come after the first has been laid out, and the screen changes that the
// resizes themselves cause within the next second must not start it again.
constexpr int kFlipBackMs = 10;
constexpr int kScreenChangeGuardMs = 1000;

} // namespace

FaceOptionsDialog::FaceOptionsDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::FaceOptionsDialog)
{
    _ui->setupUi(this);
    setWindowTitle(tr("人脸识别"));
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_facedialog.qss")));
    if (ZeSystemInfo::systemOS() == kSystemUos) {
        const QString uosBox = QStringLiteral(
            "QCheckBox { font-size: 14px; font-weight: 520; color: rgba(57, 57, 70, 204); spacing: 8px; }");
        _ui->eb_check->setStyleSheet(uosBox);
        _ui->fd_check->setStyleSheet(uosBox);
    }
    ZeUiCompat::setWindowFlag(this, Qt::FramelessWindowHint, true);
    ZeUiCompat::setWindowFlag(this, Qt::Tool, true);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 76));
    _ui->trueWidget->setGraphicsEffect(shadow);

    AIFaceManager *faces = AIFaceManager::instance();
    _ebChecked = faces->getEnableEB();
    _resetUI(true);

    connect(_ui->ok_btn, &QPushButton::clicked, this, &FaceOptionsDialog::onOkButtonClicked);
    connect(_ui->cancel_btn, &QPushButton::clicked, this, &FaceOptionsDialog::onCancelButtonClicked);
    connect(_ui->fd_check, &QCheckBox::stateChanged, this, &FaceOptionsDialog::onClickFD);
    connect(faces, &AIFaceManager::sigFaceEBChanged, this, [this](bool enable) {
        _ebChecked = enable;
        _ui->eb_check->setChecked(enable);
    });
}

FaceOptionsDialog::~FaceOptionsDialog()
{
    delete _ui;
}

void FaceOptionsDialog::_resetUI(bool resize)
{
    _ui->eb_check->setChecked(_ebChecked);
    _ui->fd_check->setChecked(_fdChecked);
    if (_fdMode == 0)
        _ui->eb_radio->setChecked(true);
    else
        _ui->scan_radio->setChecked(true);
    _ui->optionsView->setVisible(_fdChecked);
    if (resize)
        this->resize(kWidth, _fdChecked ? kHeightWithModes : kHeightWithoutModes);
}

void FaceOptionsDialog::onOkButtonClicked(bool /*checked*/)
{
    hide();
    updateConfig();
}

void FaceOptionsDialog::onCancelButtonClicked(bool /*checked*/)
{
    hide();
    _resetUI(false);
}

void FaceOptionsDialog::onClickFD(int state)
{
    const bool ticked = state != Qt::Unchecked;
    // Every change of the detection box starts again from nameplate mode.
    _fdMode = 0;
    _ui->eb_radio->setChecked(true);
    _ui->optionsView->setVisible(ticked);
    resize(width(), ticked ? kHeightWithModes : kHeightWithoutModes);
}

void FaceOptionsDialog::updateConfig()
{
    AIFaceManager *faces = AIFaceManager::instance();
    const bool eb = _ui->eb_check->isChecked();
    if (eb != _ebChecked) {
        _ebChecked = eb;
        faces->switchEB(eb);
        faces->lebChecked(eb);
        // The manager refuses the switch while face recognition is not authorised; show what it
        // holds, not what was asked for.
        _ebChecked = faces->getEnableEB();
        _ui->eb_check->setChecked(_ebChecked);
    }
    const bool fd = _ui->fd_check->isChecked();
    if (fd != _fdChecked) {
        _fdChecked = fd;
        faces->lfdChecked(fd);
    }
    _fdMode = _ui->eb_radio->isChecked() ? 0 : 1;
    faces->notiFDMode(_fdMode);
}

void FaceOptionsDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &FaceOptionsDialog::_onScreenChanged, Qt::UniqueConnection);
}

void FaceOptionsDialog::_onScreenChanged(QScreen * /*screen*/)
{
    if (_busy)
        return;
    _busy = 1;
    UILogImpl("UI", 2, "%s", "FaceOptionsDialog screen changed, laying out again");
    _ui->fd_check->setChecked(!_ui->fd_check->isChecked());
    QTimer::singleShot(kFlipBackMs, this, [this] { _ui->fd_check->setChecked(!_ui->fd_check->isChecked()); });
    QTimer::singleShot(kScreenChangeGuardMs, this, [this] { _busy = 0; });
}

#include "moc_FaceOptionsDialog.cpp"
