#include "MyLivePage.h"

MyLivePage::MyLivePage(const QString &address, QWidget *parent)
    : ZeBlankWebPage(address, parent)
{
    setObjectName(QStringLiteral("MyLivePage"));
}

MyLivePage::~MyLivePage() = default;

void MyLivePage::reloadPage()
{
    logUnavailable(__FUNCTION__);
}

void MyLivePage::closeH5Window()
{
    logUnavailable(__FUNCTION__);
}

#include "moc_MyLivePage.cpp"
