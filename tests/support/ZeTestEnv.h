#pragma once

#include <QString>

// Gives a test process a private home: HOME and the XDG folders point into a temporary folder made
// before any Qt object exists, so no test reads or writes the real user's settings, stores or caches.
// The folder is removed when the process ends normally.
class ZeTestEnv
{
public:
    // Called by ZE_TEST_MAIN before QApplication is made; safe to call more than once.
    static void setUp();
    // The private home folder of this test process.
    static QString home();
    // The build folder and the source folder of the project, for tests that need built files
    // (the stand-in engine, resource bundles) or checked-in fixtures.
    static QString buildDir();
    static QString sourceDir();

    // Makes the web engine trust the stand-in's web server: creates the NSS database of this
    // test's private home ($HOME/.pki/nssdb) and adds the certificate authority the build made
    // (build/lib/standin-web/ca.crt) with certutil, once it is checked as the stand-in checks a
    // user's own (StandinWebCertificates::trust). Call it before the first web view exists (the
    // engine reads the database once). False, with the reason in `error`, when the certificates or
    // certutil are missing or the authority is refused; a test that does not call it sees an
    // untrusted certificate.
    static bool trustStandinWeb(QString *error = nullptr);
    // The folder of the stand-in web server's certificates.
    static QString standinWebFolder();
};
