#include "IMCommand.h"

IMCommand::IMCommand(IMCommandKey key) : _key(key) {}

void IMCommand::setContent(const QString &content)
{
    _content = content;
}

QString IMCommand::getContent() const
{
    return _content;
}

IMCommandKey IMCommand::getCommandKey() const
{
    return _key;
}
