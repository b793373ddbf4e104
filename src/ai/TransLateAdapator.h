#pragma once

#include "ZeEngineMetaTypes.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Translate {

/// The interpretation state of the meeting as the windows read it.
struct TranlationSource
{
    bool isInterpreter = false; ///< the local user interprets in this meeting
    QString interpreterUri;
    QStringList languages;
};

/// Holds the meeting's interpretation state and a copy of the last call-state record, which the
/// main window's conference-state handling overwrites. One per program, GUI thread only. Until an
/// interpretation service exists nobody is an interpreter.
class TransLateAdapator : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TransLateAdapator)
public:
    static TransLateAdapator *getInstance();
    ~TransLateAdapator() override;

    TranlationSource getTranslation() const { return _translation; }
    /// Clears the interpretation state at the end of a meeting.
    void resetAdaptor();

    void setCallStateInfo(const OrvaSDK::ZeCallStateInfo &info) { _callState = info; }
    OrvaSDK::ZeCallStateInfo callStateInfo() const { return _callState; }

Q_SIGNALS:
    void sigTranslationChanged(Translate::TranlationSource source, bool changed);
    void sigTranslationConfig(bool enabled);

private:
    TransLateAdapator();
    TranlationSource _translation;
    OrvaSDK::ZeCallStateInfo _callState;
};

} // namespace Translate

Q_DECLARE_METATYPE(Translate::TranlationSource)
