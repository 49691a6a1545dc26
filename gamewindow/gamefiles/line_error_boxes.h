// The error boxes for the bad lines of one game file: one per line, as many as a person
// would read, never one per line of a corrupt file thousands of lines long.
#pragma once

#include <cstdint>

#include "settings/messages/message_boxes.h"

namespace gamewindow {

class TLineErrorBoxes {
public:
  static constexpr int kMaxBoxes = 20;
  void Show(std::uint16_t message) {
    if (shown_++ < kMaxBoxes) settings::ShowErrorMsg(message, "");
  }

private:
  int shown_ = 0;
};

} // namespace gamewindow
