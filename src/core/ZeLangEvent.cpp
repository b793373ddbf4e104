#include "ZeLangEvent.h"

ZeLangEvent::ZeLangEvent(const QString &lang)
    : ZeEvent(static_cast<QEvent::Type>(EventType))
    , language(lang)
{}
