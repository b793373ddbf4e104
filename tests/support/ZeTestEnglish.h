#pragma once

#include <QTranslator>

/// The program's English for as long as it lives, where `on`: the table installed and the change
/// of language delivered to the windows there are, so that a window made afterwards is made in
/// English. Removed again at its end. GUI thread.
class ZeTestEnglish
{
    Q_DISABLE_COPY(ZeTestEnglish)
public:
    explicit ZeTestEnglish(bool on = true);
    ~ZeTestEnglish();

    /// False only where English was asked for and its table could not be loaded.
    [[nodiscard]] bool ready() const { return _ready; }

private:
    QTranslator _translator;
    bool _installed = false;
    bool _ready = true;
};
