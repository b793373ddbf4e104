#pragma once

/// Where a toolbar button sits: its group (a `ZeToolBarPosition`) and its index in that group.
class ZeIndexPath
{
public:
    ZeIndexPath() = default;
    ZeIndexPath(int position, int index);

    int position() const { return _position; }
    int index() const { return _index; }
    bool operator==(const ZeIndexPath &other) const { return _position == other._position && _index == other._index; }

private:
    int _position = 0;
    int _index = 0;
};
