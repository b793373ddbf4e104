#include "ZeIndexPath.h"

ZeIndexPath::ZeIndexPath(int position, int index)
    : _position(position)
    , _index(index)
{}
