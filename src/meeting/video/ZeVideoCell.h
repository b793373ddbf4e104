#pragma once

#include <QWidget>

struct SDKVideoFrameWrapper;

/// The cell type the pool stores and hands out: one video tile bound to one render id.
class ZeVideoCell : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeVideoCell)
public:
    /// Makes a `VideoCell`; `flag` is true for the camera previews that show their picture late.
    static ZeVideoCell *create(QWidget *parent, bool flag);

    virtual void requestRender(const SDKVideoFrameWrapper &frame, bool mirror) = 0;
    virtual quint64 videoRenderId() = 0;
    virtual void setRecycle(bool recycled) = 0;
    virtual void setLocalPreview(bool on) = 0;
    /// The pool's content cell: its local preview is the local content, not the camera.
    void setShowsLocalContent(bool on) { _showsLocalContent = on; }
    bool showsLocalContent() const { return _showsLocalContent; }

protected:
    explicit ZeVideoCell(QWidget *parent = nullptr);

private:
    bool _showsLocalContent = false;
};
