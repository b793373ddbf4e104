#pragma once

#include <QObject>
#include <QScopedPointer>

/// Carries the force-upgrade flag between the dialog context, which sets and clears it, and the
/// compact upgrade dialog, which hides its "later" button while it is set. Unlike the context's own
/// flag it is cleared only by a successful check result, so a failed check keeps a known forced
/// upgrade forced. Made on first use, destroyed at process exit; GUI thread only.
class login_upgrade_manager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(login_upgrade_manager)
public:
    static login_upgrade_manager *getInstance();
    ~login_upgrade_manager() override;

    bool isForceUpgrade() const { return _isForceUpgrade; }
    void setIsForceUpgrade(bool force) { _isForceUpgrade = force; }

private:
    login_upgrade_manager();
    static QScopedPointer<login_upgrade_manager> _self;
    bool _isForceUpgrade = false;
};
