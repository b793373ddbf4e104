#pragma once

#include <QString>

// Registers the resource bundles (.rcc files) shipped beside the program into the resource tree, so
// that their ":/..." paths resolve like the built-in ones. A bundle is looked for in "bin" beside the
// program, then in the program's folder.
//
// Several windows use the same bundle, so registrations are counted per name: the bundle leaves the
// tree when its last user unregisters it. A bundle that could not be registered is not counted, so
// the next user tries again. GUI thread only.
class ZeResourceManager
{
public:
    // True when the bundle's paths resolve after the call; false for an empty name or a bundle that
    // is missing or unreadable (logged).
    static bool registerResource(const QString &rccFilename);
    static void unregisterResource(const QString &rccFilename);

private:
    ZeResourceManager() = delete;

    // Where the bundle of that name is looked for: bin/<name> beside the program when that file
    // exists, else <name> in the program's folder (not tested). Native separators.
    static QString _rccFilepath(const QString &rccFilename);
};
