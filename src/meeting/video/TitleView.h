#pragma once

#include "FaceInfo.h"

#include <QWidget>

class QFrame;
class QLabel;

/// The title box above a scan frame: name, enterprise and a third line, sized by the face's width.
class TitleView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(TitleView)
public:
    explicit TitleView(QWidget *parent = nullptr);

    void updatePos(const QRect &face);
    void updateFaceInfo(const FaceInfo &info);
    int level() const { return _level; }
    QLabel *line(int index) const;

private:
    void _initLabel(QLabel *label);
    void _setLabelFontSize(QLabel *label, int pixelSize);

    int _level = -1;
    QFrame *_frame = nullptr;
    QLabel *_labels[3] = {};
};
