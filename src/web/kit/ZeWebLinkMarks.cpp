#include "ZeWebLinkMarks.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace {

// A mark waits from the page's decision to the job, a turn of the event loop; this many cover
// every view of the program at once.
constexpr int kMaxWaitingMarks = 32;

using WaitingMark = QPair<QString, ZeWebLinkMarks::Mark>;

QList<WaitingMark> &waitingMarks()
{
    static QList<WaitingMark> marks;
    return marks;
}

// The page and the job see the same address, perhaps spelt differently.
QString markKey(const QUrl &link)
{
    return link.toString(QUrl::FullyEncoded);
}

} // namespace

void ZeWebLinkMarks::mark(const QUrl &link, Mark mark)
{
    if (mark == Mark::None || link.isEmpty())
        return;
    QList<WaitingMark> &marks = waitingMarks();
    marks.append(qMakePair(markKey(link), mark));
    while (marks.size() > kMaxWaitingMarks)
        marks.removeFirst();
}

ZeWebLinkMarks::Mark ZeWebLinkMarks::take(const QUrl &link)
{
    const QString key = markKey(link);
    QList<WaitingMark> &marks = waitingMarks();
    for (int i = 0; i < marks.size(); ++i) {
        if (marks.at(i).first == key)
            return marks.takeAt(i).second;
    }
    return Mark::None;
}

void ZeWebLinkMarks::clear()
{
    waitingMarks().clear();
}
