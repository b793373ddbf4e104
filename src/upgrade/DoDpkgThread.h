#pragma once

#include <QString>
#include <QThread>

/// Installs one downloaded package through the desktop's privilege prompt and the package tool,
/// off the GUI thread, which meanwhile runs the installing dialog. Right before the privileged
/// command it hashes the file again and asks the package which package it is: a file swapped or
/// replaced since its check, or another package with a matching hash, installs nothing.
///
/// Made per installation without a parent; it deletes itself (deferred, on the GUI thread) once
/// `run` has ended, and nothing waits for it or stops it: the package tool is never interrupted,
/// however long the prompt stays open. `run` uses only the texts copied in at construction, the
/// file system and its own processes, and emits `sigDpkgFinished` once.
class DoDpkgThread : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(DoDpkgThread)
public:
    /// `sha256`: the hash the service announced; `packageName`: the edition's package name.
    DoDpkgThread(const QString &path, const QString &sha256, const QString &packageName, QObject *parent);
    ~DoDpkgThread() override;

Q_SIGNALS:
    void sigDpkgFinished(bool ok);

protected:
    void run() override;

private:
    bool _verified() const;
    bool _install() const;

    const QString _path;
    const QString _sha256;
    const QString _packageName;
};
