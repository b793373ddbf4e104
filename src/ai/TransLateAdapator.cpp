#include "TransLateAdapator.h"

#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace Translate {

namespace {
std::unique_ptr<TransLateAdapator> s_translateAdapter; // made on first use, deleted at exit
}

TransLateAdapator::TransLateAdapator() = default;
TransLateAdapator::~TransLateAdapator() = default;

TransLateAdapator *TransLateAdapator::getInstance()
{
    if (!s_translateAdapter) {
        static QMutex mutex;
        QMutexLocker lock(&mutex);
        if (!s_translateAdapter)
            s_translateAdapter.reset(new TransLateAdapator);
    }
    return s_translateAdapter.get();
}

void TransLateAdapator::resetAdaptor()
{
    const bool wasSet = _translation.isInterpreter || !_translation.languages.isEmpty();
    _translation = TranlationSource();
    _callState = OrvaSDK::ZeCallStateInfo();
    if (wasSet)
        Q_EMIT sigTranslationChanged(_translation, true);
}

} // namespace Translate

#include "moc_TransLateAdapator.cpp"
