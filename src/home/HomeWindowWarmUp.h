#pragma once

#include <QStringList>

/// Readies, while the login window waits for its automatic sign-in, what the home window's
/// construction would otherwise decode on the way to its first show: the pictures of its form, its
/// pages and their style sheets go into the application's pixmap cache, where the style sheets and
/// the module-bar buttons look for them. Nothing of the window is made.
class HomeWindowWarmUp
{
public:
    /// The resource folders whose pictures are read.
    static QStringList folders();
    /// Reads every picture of `folders()` into the pixmap cache (one already there is taken from
    /// it) and returns how many pictures the cache holds ready.
    static int run();

private:
    HomeWindowWarmUp() = delete;
};
