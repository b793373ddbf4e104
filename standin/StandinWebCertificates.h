#pragma once

#include <QString>

#include <functional>

/// The certificates the stand-in's web server serves with, and the web engine's trust in them.
///
/// A build has them beside librtcsdk.so in "standin-web": the build makes them, and run.sh and the
/// tests add their authority to the NSS database. An installed stand-in ships no key: on first need
/// it makes certificates of its own for the user who runs it, in "standin-web" under the data folder
/// the client hands the engine (made or opened without following a link, the user's alone), with
/// the build's own script installed beside the library ("rtcsdk-standin-certificates.sh", run with
/// openssl). Their authority may sign names under ".localhost" only and no IP address, and its key
/// is deleted once it has signed the server's certificate: a new server certificate comes with a new
/// authority. The stand-in checks that the authority is such an authority before it adds it to the
/// user's NSS database ($HOME/.pki/nssdb, which the web engine reads) with certutil, under a
/// nickname of its own; certificates not as it makes them (an older version's, with the authority's
/// key, or any planted there) are made anew, the refusal's reason in the log. It says so in the log
/// the one time it adds an authority. Made here rather than by the client: only the stand-in serves
/// these pages, and the real engine brings its own service. The package's
/// "remove-standin-certificates" removes the user's folder and the entry again.
///
/// Runs on the caller's thread: a few hundred milliseconds when the certificates are made, one
/// certutil query on later starts.
class StandinWebCertificates
{
public:
    using Logger = std::function<void(const char *line)>;

    StandinWebCertificates() = delete;

    /// The nickname of the user's own authority in the NSS database.
    static QString userNickname();
    /// "standin-web" beside librtcsdk.so: where the build puts its certificates.
    static QString buildFolder();
    /// The script that makes the certificates, installed beside librtcsdk.so.
    static QString makerScript();
    /// "standin-web" under the user's data folder.
    static QString userFolder(const QString &dataFolder);
    /// Whether `folder` holds a server certificate, its key and the authority that signed it, none
    /// of them a link, the server's certificate valid for at least another day.
    static bool isUsable(const QString &folder);
    /// Why the certificate at `caPath` is not an authority as the stand-in makes them: one
    /// self-signed certificate authority that signs no further authority, whose critical name
    /// constraints permit names under ".localhost" and exclude every IPv4 and IPv6 address. Empty
    /// when it is one.
    static QString authorityFault(const QString &caPath);

    /// The folder to serve from: `buildFolder` when it holds usable certificates; otherwise the
    /// user's own under `dataFolder`, made with `script` when missing or about to expire, and
    /// trusted in the NSS database of the user's home. Empty, with the reason logged, when there
    /// are none.
    static QString prepare(const QString &buildFolder, const QString &script, const QString &dataFolder,
                           const Logger &log);
    /// Makes the authority at `caPath` trusted for web sites in the NSS database in `nssFolder`
    /// under `nickname`: made when missing, left alone when it trusts that authority already, an
    /// older authority of the nickname replaced. An authority with an `authorityFault` is refused,
    /// and what the nickname named is removed. True when trusted; `added` tells whether this call
    /// added it. The reason of a failure goes to `error`.
    static bool trust(const QString &caPath, const QString &nssFolder, const QString &nickname, bool *added,
                      QString *error);
};
