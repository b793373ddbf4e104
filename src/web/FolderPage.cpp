#include "FolderPage.h"

FolderPage::FolderPage(const QString &address, QWidget *parent)
    : ZeBlankWebPage(address, parent)
{
    setObjectName(QStringLiteral("FolderPage"));
}

FolderPage::~FolderPage() = default;

void FolderPage::updatePage(bool force)
{
    Q_UNUSED(force)
    logUnavailable(__FUNCTION__);
}

void FolderPage::onDownloadUrlEmit(const QString &url)
{
    Q_UNUSED(url)
    logUnavailable(__FUNCTION__);
}

#include "moc_FolderPage.cpp"
