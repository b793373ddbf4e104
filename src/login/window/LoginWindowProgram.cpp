#include "LoginWindowProgram.h"

#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"

LoginWindow *LoginWindowProgram::showFirstWindow()
{
    auto *window = new LoginWindow(LoginWindow::CreatType_Start, nullptr);
    if (!OrvaSdkAdaptor::getInstance()->getSDKSchemeLoginStatus())
        window->show();
    return window;
}
