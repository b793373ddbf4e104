#include "ZeModifyNameDialog.h"

#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTools.h"
#include "ui_ZeModifyNameDialog.h"

namespace {

constexpr int kMinLength = 2;
constexpr int kMaxLength = 40;
// Frameless, with the window-type bits the meeting's other small dialogs use.
constexpr unsigned kWindowFlags = 0x81B;

} // namespace

ZeModifyNameDialog::ZeModifyNameDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::ZeModifyNameDialog)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_modifyName.qss")));
    setWindowFlags(Qt::WindowFlags(kWindowFlags));
    setAttribute(Qt::WA_TranslucentBackground);
    // The tip comes and goes under the input; the buttons must not jump with it.
    QSizePolicy tipPolicy = _ui->label_error->sizePolicy();
    tipPolicy.setRetainSizeWhenHidden(true);
    _ui->label_error->setSizePolicy(tipPolicy);
    _ui->label_error->hide();
    _ui->inputLine->setIconVisible(true);
}

ZeModifyNameDialog::~ZeModifyNameDialog()
{
    delete _ui;
}

void ZeModifyNameDialog::setPlaceHolderName(const QString &name)
{
    _displayName = name;
    _ui->inputLine->setText(name);
}

void ZeModifyNameDialog::on_inputLine_textChanged(const QString &text)
{
    _ui->label_error->hide();
    // A name of blanks only is refused with the tip. Its trimmed length would refuse it too, but
    // silently, and the user would not learn why.
    if (text.size() >= kMinLength && text.size() <= kMaxLength && ZeTools::isFullSpace(text)) {
        _ui->sureBtn->setEnabled(false);
        _ui->label_error->show();
        return;
    }
    // OK reports the trimmed name, so its length and its difference from the current name are
    // what count; the allowed characters are checked on every character typed, blanks included.
    const QString name = text.trimmed();
    if (name.size() < kMinLength || name.size() > kMaxLength || name == _displayName) {
        _ui->sureBtn->setEnabled(false);
        return;
    }
    ZeCache *cache = ZeCache::instance();
    QString allowed = cache->getString(ZeCacheKey::nameSupportCharacters());
    if (allowed.isEmpty())
        allowed = cache->getString(ZeCacheKey::nameDefaultSupportCharacters());
    const bool supported = ZeTools::isSupportCharacters(text, allowed);
    _ui->sureBtn->setEnabled(supported);
    _ui->label_error->setVisible(!supported);
}

void ZeModifyNameDialog::on_sureBtn_clicked()
{
    _displayName = _ui->inputLine->text().trimmed();
    Q_EMIT sigSureBtnClicked(_displayName);
}

void ZeModifyNameDialog::on_cancelBtn_clicked()
{
    close();
}

void ZeModifyNameDialog::on_closeBtn_clicked()
{
    close();
}

#include "moc_ZeModifyNameDialog.cpp"
