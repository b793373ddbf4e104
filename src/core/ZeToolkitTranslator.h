#pragma once

#include <QTranslator>

/// The toolkit's own translation table (Qt's file dialogs and the buttons it labels), installed
/// beside the program's table. Qt's own widgets read their texts when they are made, so putting
/// this table in place needs no language-change event for the program's windows; Qt sends one to
/// every widget when it installs a translator that is not empty, and a window then translates its
/// form again and loses what it filled in since. This table therefore tells Qt it is empty: its
/// texts are still found, since Qt asks every installed translator. GUI thread only.
class ZeToolkitTranslator : public QTranslator
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeToolkitTranslator)
public:
    explicit ZeToolkitTranslator(QObject *parent);
    ~ZeToolkitTranslator() override;

    bool isEmpty() const override;
};
