#pragma once

#include "HomeTestSession.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

// The dialog context against the stand-in engine, whose scenario offers version 3.10.1 as a
// package the fixture builds with dpkg-deb. The scenario's download takes a minute, so that a
// download stays running until a test stops it; `deliverDownload` lets the next download arrive
// at once instead, whole or one byte off.
class UpgradeFlowFixture
{
public:
    static constexpr int kCheckSlot = 90;
    static constexpr int kDownloadSlot = 91;
    static constexpr int kStopSlot = 92;

    /// Builds the package, writes the scenario, starts the session and the dialog context.
    bool start(QString *error);
    void finish();

    /// Back to a context with nothing offered: no answers set, no download, flags clear, the
    /// package folder empty. False when a download or the check did not end in time.
    bool reset();

    /// The service answers the following checks with this record instead of the scenario's offer
    /// (the built package's name and hash unless given).
    void answerChecks(const std::string &version, int minVersion = 0, int code = 0,
                      const std::string &packageName = std::string(), const std::string &sha256 = std::string());
    /// A home window's check, waited for until its result has been handled (false: it was not).
    bool homeCheck();
    /// The next download writes the package (one byte off when `corrupt`; `bytes` instead when
    /// given) under its name, or `name`, into the package folder, and succeeds.
    void deliverDownload(bool corrupt, const QString &name = QString(), const QByteArray &bytes = QByteArray());
    /// The scenario's offer checked from the home window and fetched in the background, as the
    /// home window does; true once the package is verified.
    bool downloadInTheBackground();
    /// How often the engine got a request of that slot.
    int requests(int slot) const;

    QString packageName() const { return _packageName; }
    QString packageFolder() const;
    /// Where the package lies in the package folder.
    QString packagePath() const;
    QByteArray packageBytes() const { return _bytes; }
    QString sha256() const { return _sha256; }
    QString tempPath() const { return _dir.path(); }

    HomeTestSession session;

private:
    QTemporaryDir _dir;
    QString _packageName;
    QByteArray _bytes;
    QString _sha256;
};
