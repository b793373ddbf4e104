#pragma once

class QUrl;

/// Who started the loads of program links that reach the scheme handler without a page of origin.
/// A link of one of the program's schemes ends as a request job of the profile's scheme handler;
/// when the program loaded the link itself, or a server redirect led to it, the job's initiator is
/// empty, and an empty initiator says nothing about who asked. So the web kit's page marks such a
/// link as it lets it go: `Own` for the program's own load of the link and for a redirect of a load
/// that the program or an admitted page started through admitted pages only, `Refused` for any
/// other redirect. The handler takes the mark with the job; a link without a mark and without an
/// initiator is nobody's.
///
/// Marks are kept per address, taken once and oldest first; only the latest few wait, so a mark
/// whose job never came cannot pile up. GUI thread only (pages and scheme handlers run there).
class ZeWebLinkMarks
{
public:
    enum class Mark {
        None,    ///< no mark: the initiator alone decides
        Own,     ///< the program's own load, or a redirect of one through admitted pages
        Refused, ///< a redirect from a page that is not admitted, whatever the initiator
    };

    static void mark(const QUrl &link, Mark mark);
    /// The oldest mark of `link`, removed; `None` when it has none.
    [[nodiscard]] static Mark take(const QUrl &link);
    /// Forgets every mark.
    static void clear();

private:
    ZeWebLinkMarks() = delete;
};
