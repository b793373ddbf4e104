#include "SignOnAttempt.h"

#include "UILogImpl.h"

#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

const QString kSignOnStateKey = QStringLiteral("state");
// 4 x 32 bits: the 128 bits an OAuth state needs not to be guessed.
constexpr int kSignOnStateWords = 4;

struct OpenSignOn
{
    bool open = false;
    bool serviceState = false; // the service's address carried the state
    QString state;
};

OpenSignOn &openSignOn()
{
    static OpenSignOn attempt;
    return attempt;
}

QString newSignOnState()
{
    quint32 words[kSignOnStateWords];
    QRandomGenerator::system()->fillRange(words);
    QByteArray bytes;
    for (quint32 word : words) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((word >> shift) & 0xff));
    }
    // Hexadecimal: the callback's items are read as written, so the state needs no encoding.
    return QString::fromLatin1(bytes.toHex());
}

// The whole of both texts is compared, whatever differs first: how long a comparison takes says
// nothing about the state.
bool sameSignOnText(const QString &a, const QString &b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    if (x.size() != y.size())
        return false;
    char diff = 0;
    for (int i = 0; i < x.size(); ++i)
        diff = char(diff | (x.at(i) ^ y.at(i)));
    return diff == 0;
}

} // namespace

QUrl SignOnAttempt::begin(const QUrl &address)
{
    OpenSignOn &attempt = openSignOn();
    attempt.open = true;
    QUrlQuery query(address);
    // The service's own state binds the attempt, and its address is opened as the service made it.
    const QString given = query.queryItemValue(kSignOnStateKey, QUrl::FullyDecoded);
    attempt.serviceState = !given.isEmpty();
    if (attempt.serviceState) {
        attempt.state = given;
        return address;
    }
    attempt.state = newSignOnState();
    query.removeAllQueryItems(kSignOnStateKey);
    query.addQueryItem(kSignOnStateKey, attempt.state);
    QUrl withState(address);
    withState.setQuery(query);
    return withState;
}

void SignOnAttempt::end()
{
    openSignOn() = OpenSignOn();
}

bool SignOnAttempt::isPending()
{
    return openSignOn().open;
}

QString SignOnAttempt::state()
{
    return openSignOn().state;
}

bool SignOnAttempt::isServiceState()
{
    return openSignOn().serviceState;
}

bool SignOnAttempt::take(const QVariantMap &items, Source source, const QString &elsewhere)
{
    const OpenSignOn &attempt = openSignOn();
    if (!attempt.open) {
        UILogImpl("UI", 1, "%s refused a sign-on callback: no sign-on of this program waits for one", "SignOnAttempt");
        return false;
    }
    // The state guards the attempt: never logged. The callback's items stand as written; the
    // state is compared as text, whatever percent-encoding the provider gave it.
    const QString state = QUrl::fromPercentEncoding(items.value(kSignOnStateKey).toString().toUtf8());
    if (state.isEmpty() && attempt.serviceState) {
        UILogImpl("UI", 1,
                  "%s refused a sign-on callback without the state of the open attempt: the sign-on's "
                  "address carried the service's own state, which its answer hands back",
                  "SignOnAttempt");
        return false;
    }
    if (state.isEmpty() && source != Source::OwnPage) {
        UILogImpl("UI", 1,
                  "%s refused a sign-on callback without the state of the open attempt: without a state only "
                  "the attempt's own sign-on page may answer, and %s",
                  "SignOnAttempt",
                  (elsewhere.isEmpty() ? QStringLiteral("it came from elsewhere") : elsewhere).toUtf8().constData());
        return false;
    }
    if (!state.isEmpty() && !sameSignOnText(state, attempt.state)) {
        UILogImpl("UI", 1, "%s refused a sign-on callback without the state of the open attempt", "SignOnAttempt");
        return false;
    }
    end();
    return true;
}
