#include "ZeVideoCell.h"

#include "VideoCell.h"

ZeVideoCell::ZeVideoCell(QWidget *parent)
    : QWidget(parent)
{
}

ZeVideoCell *ZeVideoCell::create(QWidget *parent, bool flag)
{
    return new VideoCell(parent, flag);
}

#include "moc_ZeVideoCell.cpp"
