#include "HandupDialog.h"

#include "ui_HandupDialog.h"

HandupDialog::HandupDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::HandupDialog)
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint | Qt::SubWindow);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_handup_dialog.qss"));
    setTitleBar(_ui->label);
    // The floating window places the notice beside itself.
    setMoveToCenterWhenVisible(false);
}

HandupDialog::~HandupDialog()
{
    delete _ui;
}

void HandupDialog::on_pushButton_clicked()
{
    hide();
}

#include "moc_HandupDialog.cpp"
