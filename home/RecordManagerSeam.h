#pragma once

#include <QString>

/// What the home window needs of the local recording manager: it hands the recordings folder on
/// at start-up. The recording manager is not part of this version, so the folder is unknown and
/// handing it on only logs that; nothing claims a folder was set.
namespace RecordManagerSeam {
QString getRecordingsFilePath();
void setRecordingsFilePath(const QString &path);
} // namespace RecordManagerSeam
