#pragma once

class LoginWindow;

/// The program's use of the login window: the first window at start-up. GUI thread only.
class LoginWindowProgram
{
public:
    /// Makes the start-up login window (kind 0, no parent) and shows it, unless a sign-in from a
    /// URL is already under way (then it stays hidden until that flow shows it). The window deletes
    /// itself after it handed over.
    static LoginWindow *showFirstWindow();

private:
    LoginWindowProgram() = delete;
};
