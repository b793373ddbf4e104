#include "ZeTestEnglish.h"

#include <QCoreApplication>
#include <QEvent>

ZeTestEnglish::ZeTestEnglish(bool on)
{
    if (!on)
        return;
    _ready = _translator.load(QStringLiteral(":/translations/en_US.qm"));
    if (!_ready)
        return;
    _installed = QCoreApplication::installTranslator(&_translator);
    // The change of language reaches the windows there are now, not those made later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

ZeTestEnglish::~ZeTestEnglish()
{
    if (_installed)
        QCoreApplication::removeTranslator(&_translator);
}
