// What the board view's files share: how a control's tag and cursor code are read, which
// controls are piece images, and the set-up of the move grid and the resize watch.
#pragma once

#include <QWidget>

#include "controls/transparent_image.h"
#include "gamewindow/core/board_geometry.h"

namespace gamewindow {

class TChessForm;

// Controls that are not graphic controls carry their tag as this property.
inline constexpr const char* kTagProperty = "Tag";
// The cursor code of a piece image: 0, 888 (white may move it) or 889 (black).
inline constexpr const char* kCursorProperty = "PieceCursor";

int TagOf(const QObject* o);
orv::TTransparentImage* AsPieceImage(QWidget* w);
bool IsOnBoardPiece(QWidget* w);
bool IsCapturedPiece(QWidget* w);
TRect RectOf(const QWidget* w);

// The marker arrow, the dragged piece and the freeze panel lie over every piece.
void RaiseBoardOverlays(TChessForm& form);
void InstallMoveGrid(TChessForm& form);
void InstallResizeWatch(TChessForm& form);
// The move grid's rows and columns for its font and the turn panel, in whole rows.
void SizeMoveGrid(TChessForm& form);

} // namespace gamewindow
