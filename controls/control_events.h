#pragma once

#include <cstdint>
#include <functional>

class QWidget;

// The events a control offers its owner, with the arguments the owner's handlers expect.
// Points are in the receiving control's own coordinates.

namespace orv {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and buttons held, as bits.
using TShiftState = std::uint8_t;
inline constexpr TShiftState ssShift = 0x01;
inline constexpr TShiftState ssAlt = 0x02;
inline constexpr TShiftState ssCtrl = 0x04;
inline constexpr TShiftState ssLeft = 0x08;
inline constexpr TShiftState ssRight = 0x10;
inline constexpr TShiftState ssMiddle = 0x20;
inline constexpr TShiftState ssDouble = 0x40;

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// A drag is started by the owner's code (manual) or by a press on the control (automatic).
enum TDragMode { dmManual, dmAutomatic };

using TNotifyEvent = std::function<void(QWidget* sender)>;
using TMouseEvent = std::function<void(QWidget* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QWidget* sender, TShiftState shift, int x, int y)>;
// accept arrives set to true; the handler clears it to refuse the drop.
using TDragOverEvent = std::function<void(QWidget* sender, QWidget* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(QWidget* sender, QWidget* source, int x, int y)>;
using TEndDragEvent = std::function<void(QWidget* sender, QWidget* target, int x, int y)>;

}  // namespace orv
