#pragma once

#include "ZeEvent.h"

#include <QString>

// A change of the user-interface language. Posted straight to the application object, whose
// observer's event filter switches the translators; it never goes through ZeEventBus.
class ZeLangEvent : public ZeEvent
{
public:
    static constexpr int EventType = 1003;

    explicit ZeLangEvent(const QString &lang);

    QString language; // locale name such as "en_US", read directly by the observer
};
