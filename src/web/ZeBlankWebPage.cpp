#include "ZeBlankWebPage.h"

#include "UILogImpl.h"

ZeBlankWebPage::ZeBlankWebPage(const QString &address, QWidget *parent)
    : QWidget(parent)
    , _address(address)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: white;"));
}

ZeBlankWebPage::~ZeBlankWebPage() = default;

void ZeBlankWebPage::logUnavailable(const char *operation) const
{
    UILogImpl("UI", 3, "%s::%s: no web content in this version", metaObject()->className(), operation);
}

#include "moc_ZeBlankWebPage.cpp"
