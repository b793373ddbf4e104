#include "CompereWindow.h"

#include "UILogImpl.h"
#include "ZeTools.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kTitleWidth = 200;

} // namespace

CompereWindow::CompereWindow(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("CompereWindow"));
    resize(960, 640);
    setStyleSheet(QStringLiteral("#CompereWindow{background-color: rgb(255, 255, 255);}"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("title_bar"));
    titleBar->setFixedHeight(32);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(12, 0, 10, 0);
    _titleLabel = new QLabel(titleBar);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setStyleSheet(QStringLiteral("#titleLabel{color: #393946; font-size: 14px;}"));
    titleLayout->addWidget(_titleLabel, 1);
    _closeButton = new QPushButton(titleBar);
    _closeButton->setObjectName(QStringLiteral("bt_close"));
    _closeButton->setFixedSize(20, 20);
    _closeButton->setIconSize(QSize(12, 12));
    _closeButton->setIcon(QIcon(QStringLiteral(":/res/home/title_close.png")));
    _closeButton->setStyleSheet(QStringLiteral("#bt_close{border:none; background: transparent;}"));
    titleLayout->addWidget(_closeButton);
    layout->addWidget(titleBar);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("w_container"));
    layout->addWidget(container, 1);
    setTitleBar(titleBar, true);
    setContentContainer(container);
    connect(_closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

CompereWindow::~CompereWindow() = default;

void CompereWindow::loadCompere(const QString &title, const QString &url, bool stayHidden)
{
    _address = url;
    // Only the host is logged: the query carries meeting identifiers.
    UILogImpl("UI", 2, "%s host:%s: the meeting-control page is not part of this version", __FUNCTION__,
              QUrl(url).host().toUtf8().constData());
    setWindowTitle(title);
    _titleLabel->setText(ZeTools::truncateString(title, kTitleWidth, _titleLabel->font()));
    if (!stayHidden)
        show();
}

void CompereWindow::reset()
{
    _address.clear();
}

QString CompereWindow::titleText() const
{
    return _titleLabel->text();
}
