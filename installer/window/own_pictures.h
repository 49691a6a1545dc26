// The installer's own pictures, drawn by the program itself in place of the resources
// a Windows program carries: icon resource 1 (the window's icon and what ICON 1 shows).
#pragma once

#include <QImage>

// Icon resource of the number; a null image when there is none.
QImage InstallerIconResource(int number);
