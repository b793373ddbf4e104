#include "DtmfDialog.h"

#include "AutoResizeHandler.h"

#include "ui_DtmfDialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

#include <utility>

namespace {

// The typed keys are shown, and so measured, in this size.
constexpr int kDtmfValuePointSize = 30;

} // namespace

DtmfDialog::DtmfDialog(QWidget *parent)
    : BaseFramelessWidget(parent)
    , _ui(new Ui::DtmfDialog)
{
    _ui->setupUi(this);
    resize(310, 328);
    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_dtmfdialog.qss")));
    setWindowTitle(tr("键盘"));
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setTitleBar(_ui->widget_topbar, true);
    setContentContainer(_ui->widget_keys);
    moveToScreenCenter(nullptr);
}

DtmfDialog::~DtmfDialog()
{
    delete _ui;
}

void DtmfDialog::reset()
{
    _ui->lb_value->clear();
}

void DtmfDialog::appendKey(const QString &key)
{
    // The line keeps the elided text, ellipsis included: later keys are appended to what is shown.
    const QString text = _ui->lb_value->text() + key;
    QFont font;
    font.setPointSize(kDtmfValuePointSize);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideLeft, _ui->lb_value->width());
    _ui->lb_value->setText(shown);
    Q_EMIT sigDtmfDialogKeyChanged(key);
}

QString DtmfDialog::shownText() const
{
    return _ui->lb_value->text();
}

QLabel *DtmfDialog::valueLabel() const
{
    return _ui->lb_value;
}

void DtmfDialog::on_bt_key1_clicked()
{
    appendKey(_ui->bt_key1->text());
}

void DtmfDialog::on_bt_key2_clicked()
{
    appendKey(_ui->bt_key2->text());
}

void DtmfDialog::on_bt_key3_clicked()
{
    appendKey(_ui->bt_key3->text());
}

void DtmfDialog::on_bt_key4_clicked()
{
    appendKey(_ui->bt_key4->text());
}

void DtmfDialog::on_bt_key5_clicked()
{
    appendKey(_ui->bt_key5->text());
}

void DtmfDialog::on_bt_key6_clicked()
{
    appendKey(_ui->bt_key6->text());
}

void DtmfDialog::on_bt_key7_clicked()
{
    appendKey(_ui->bt_key7->text());
}

void DtmfDialog::on_bt_key8_clicked()
{
    appendKey(_ui->bt_key8->text());
}

void DtmfDialog::on_bt_key9_clicked()
{
    appendKey(_ui->bt_key9->text());
}

void DtmfDialog::on_bt_key0_clicked()
{
    appendKey(_ui->bt_key0->text());
}

void DtmfDialog::on_bt_keystar_clicked()
{
    appendKey(_ui->bt_keystar->text());
}

void DtmfDialog::on_bt_keypound_clicked()
{
    appendKey(_ui->bt_keypound->text());
}

void DtmfDialog::keyPressEvent(QKeyEvent *event)
{
    const std::pair<int, QPushButton *> keys[] = {
        {Qt::Key_1, _ui->bt_key1}, {Qt::Key_2, _ui->bt_key2},        {Qt::Key_3, _ui->bt_key3},
        {Qt::Key_4, _ui->bt_key4}, {Qt::Key_5, _ui->bt_key5},        {Qt::Key_6, _ui->bt_key6},
        {Qt::Key_7, _ui->bt_key7}, {Qt::Key_8, _ui->bt_key8},        {Qt::Key_9, _ui->bt_key9},
        {Qt::Key_0, _ui->bt_key0}, {Qt::Key_Asterisk, _ui->bt_keystar}, {Qt::Key_NumberSign, _ui->bt_keypound},
    };
    const bool chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const auto &key : keys) {
        if (key.first != event->key() || chord)
            continue;
        // A key held down repeats; a tone is sent once for each press, as a click sends it.
        if (!event->isAutoRepeat())
            key.second->click();
        event->accept();
        return;
    }
    BaseFramelessWidget::keyPressEvent(event);
}

void DtmfDialog::on_bt_close_clicked()
{
    close();
}

#include "moc_DtmfDialog.cpp"
