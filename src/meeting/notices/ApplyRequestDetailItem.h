#pragma once

#include "BaseWidget.h"

namespace Ui {
class ApplyRequestDetailItem;
}

/// One waiting request to speak: the requester's name, cut at the right where it would not fit,
/// and the time of the request. GUI thread only.
class ApplyRequestDetailItem : public BaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ApplyRequestDetailItem)
public:
    explicit ApplyRequestDetailItem(QWidget *parent = nullptr);
    ~ApplyRequestDetailItem() override;

    /// `name` as the notice carries it (Base64 of UTF-8); `time` in milliseconds since the epoch.
    void loadData(const QString &name, qint64 time);

    /// The Base64 name of a notice as text: lenient decoding, up to the first zero byte.
    static QString decodeName(const QString &name);

private:
    Ui::ApplyRequestDetailItem *_ui;
};
