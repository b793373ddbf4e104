#include "H5LoadWidget.h"

#include "ImageButton.h"
#include "UILogImpl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

H5LoadWidget::H5LoadWidget(QWidget *parent, bool closeWhenScheduleFinishes)
    : BaseFramelessWidget(parent)
    , _closeWhenScheduleFinishes(closeWhenScheduleFinishes)
{
    setObjectName(QStringLiteral("H5LoadWidget"));
    // A child window that stays a window of its own over its parent.
    setWindowFlags(windowFlags() | Qt::Window);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#H5LoadWidget{background:#FFFFFF;border:1px solid #EBEBEB;}"
                                 "#h5TitleBar{background:#F8F9FA;}"
                                 "#lb_h5_title{font-size:14px;color:#393946;}"
                                 "#bt_h5_close{border:none;}"));
    resize(720, 560);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("h5TitleBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(40);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 8, 0);
    _titleLabel = new QLabel(bar);
    _titleLabel->setObjectName(QStringLiteral("lb_h5_title"));
    auto *close = new ImageButton(bar);
    close->setObjectName(QStringLiteral("bt_h5_close"));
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
    connect(close, &QPushButton::clicked, this, &H5LoadWidget::sigH5LoadViewClose);
}

H5LoadWidget::~H5LoadWidget() = default;

void H5LoadWidget::loadUrl(const QUrl &url)
{
    _url = url;
    UILogImpl("UI", 2, "%s: kept the page address, no page is shown in this version", "H5LoadWidget::loadUrl");
}

#include "moc_H5LoadWidget.cpp"
