#pragma once

class QWidget;

// Asks `window` to close as a window manager does when the user closes it on its frame: the
// WM_DELETE_WINDOW message of the X protocol, which arrives as a spontaneous close event.
void imAskToCloseAsTheWindowManager(QWidget *window);
