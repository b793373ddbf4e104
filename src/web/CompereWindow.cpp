#include "CompereWindow.h"

#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

constexpr int kTitleWidth = 200;

} // namespace

CompereWindow::CompereWindow(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("CompereWindow"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#CompereWindow{background:#FFFFFF;}"
                                 "#compereTitleBar{background:#F8F9FA;border-bottom:1px solid #EBEBEB;}"
                                 "#lb_compere_title{font-size:14px;color:#393946;}"
                                 "#bt_compere_close{border:none;}"));
    resize(1000, 680);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("compereTitleBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(40);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 8, 0);
    _titleLabel = new QLabel(bar);
    _titleLabel->setObjectName(QStringLiteral("lb_compere_title"));
    auto *close = new ImageButton(bar);
    close->setObjectName(QStringLiteral("bt_compere_close"));
    close->setFixedSize(24, 24);
    close->setIconSize(QSize(12, 12));
    close->setIcon(QStringLiteral(":/res/dialog/ic_close.png"));
    close->setHoverIcon(QStringLiteral(":/res/dialog/ic_close_hover.png"));
    row->addWidget(_titleLabel);
    row->addStretch(1);
    row->addWidget(close);
    column->addWidget(bar);
    column->addStretch(1);
    setTitleBar(bar, true);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

CompereWindow::~CompereWindow() = default;

void CompereWindow::loadCompere(const QString &title, const QString &url, bool stayHidden)
{
    _title = title;
    _address = OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(url, QUrl(url).hasQuery());
    UILogImpl("UI", 2, "%s: kept the console address, no page is shown in this version", "loadCompere");
    _titleLabel->setText(QFontMetrics(_titleLabel->font()).elidedText(title, Qt::ElideRight, kTitleWidth));
    setWindowTitle(title);
    if (stayHidden)
        return;
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void CompereWindow::reset()
{
    _address.clear();
}

QString CompereWindow::getHostNumber() const
{
    return QUrlQuery(QUrl(_address)).queryItemValue(QStringLiteral("conferenceNo"));
}

#include "moc_CompereWindow.cpp"
