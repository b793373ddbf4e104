#pragma once

#include <QString>

#include <functional>

class QWidget;

/// Saving a file the engine downloaded for a page where the user chooses: the server's name
/// reduced to one plain file name, the user's choice, and a replacement of the target that happens
/// only once the copy is complete. GUI thread (it may show dialogs and toasts).
class ZeDownloadSaver
{
public:
    /// Asks where to save: (parent, caption, proposed path) -> chosen path, empty when cancelled.
    using SaveDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &proposed)>;

    /// The server's name (quotes removed) as one plain file name (`ZeOfferedFileName::clean`);
    /// `fallback` when nothing usable is left.
    static QString plainFileName(const QString &serverName, const QString &fallback);
    /// Asks for a target with `name` proposed in `proposedFolder()`; the test hook answers when set.
    static QString askForTarget(QWidget *parent, const QString &name, const QString &filter);
    /// The folder a save starts in: the user's download folder, else their documents folder, else
    /// their home, the first that exists. A missing folder would make the file dialog start in the
    /// program's working folder.
    static QString proposedFolder();
    /// The user's download folder, made when it is missing (a new account has none yet), so that a
    /// save dialog opens where its proposal points rather than in the program's working folder.
    static QString downloadFolder();
    /// Writes `source` to `target` under a temporary name and gives it the target's name only when
    /// complete; on failure the old target stays, the failure is logged and "保存失败" shown.
    static bool replaceWith(const QString &source, const QString &target, QWidget *parent);

    /// Replaces the save dialog for every saver (tests); an empty hook restores the standard one.
    static void setSaveDialog(SaveDialog dialog);

private:
    ZeDownloadSaver() = delete;
};
