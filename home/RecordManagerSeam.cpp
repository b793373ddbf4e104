#include "RecordManagerSeam.h"

#include "UILogImpl.h"

QString RecordManagerSeam::getRecordingsFilePath()
{
    return QString();
}

void RecordManagerSeam::setRecordingsFilePath(const QString &path)
{
    UILogImpl("UI", 3, "%s '%s': no local recording manager in this version", __FUNCTION__,
              path.toUtf8().constData());
}
