// The program's icon, drawn in code: a black knight on a small two-coloured board.
#pragma once

#include <QPixmap>

namespace gamewindow {

QPixmap ProgramIcon(int size = 32);

} // namespace gamewindow
