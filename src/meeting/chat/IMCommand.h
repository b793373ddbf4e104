#pragma once

#include <QString>

#include <cstdint>

/// The chat commands: four ASCII letters packed into 32 bits, the first letter in the most
/// significant byte.
enum IMCommandKey : uint32_t {
    IMCommandLoad = 0x696D6C6F,     ///< "imlo": the chat page is being loaded
    IMCommandShow = 0x696D7368,     ///< "imsh": the chat window is being shown
    IMCommandHide = 0x696D6869,     ///< "imhi": the manager hides the chat window
    IMCommandMinimize = 0x696D6D69, ///< "immi": the window reported that it was hidden or minimised
    IMCommandClose = 0x696D636C,    ///< "imcl": chat is being closed
};

/// One chat command. Commands never leave the program: the chat manager applies them to its
/// status tracker. The load command carries the chat page's address.
class IMCommand
{
public:
    explicit IMCommand(IMCommandKey key);

    void setContent(const QString &content);
    QString getContent() const;
    IMCommandKey getCommandKey() const;

private:
    IMCommandKey _key;
    QString _content; // the page address of the load command; empty for the others
};
