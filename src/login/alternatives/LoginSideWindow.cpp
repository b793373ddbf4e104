#include "LoginSideWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LoginSideWindow::LoginSideWindow(const QString &title, QWidget *parent, const QPoint &pos)
    : BaseFramelessWidget(parent)
    , _title(new QLabel(title, this))
    , _back(new QPushButton(tr("返回"), this))
{
    setFixedSize(320, 428);
    setStyleSheet(QStringLiteral("LoginSideWindow{background:white;} QLabel{font-size:16px;color:rgba(57,57,70,0.8);}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 30, 24, 24);
    _title->setAlignment(Qt::AlignCenter);
    layout->addWidget(_title);
    layout->addStretch();
    layout->addWidget(_back, 0, Qt::AlignLeft);
    setTitleBar(_title, false);
    move(pos);
    connect(_back, &QPushButton::clicked, this, &LoginSideWindow::backClicked);
}

LoginSideWindow::~LoginSideWindow() = default;

#include "moc_LoginSideWindow.cpp"
