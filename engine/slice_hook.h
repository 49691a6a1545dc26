// How the search meets the engine task. The task fills these in; the defaults let
// the search run as a plain call: no watch ever expires and every hand-over to the
// window is answered with "next slice".
#pragma once

#include <cstdint>

struct TSearchHooks {
  // Thinking budget of one move (MoveWatch).
  void (*StartMoveWatch)();
  void (*StopMoveWatch)();
  bool (*MoveWatchExpired)();
  // Current time slice (SliceWatch).
  bool (*SliceWatchExpired)();
  // Hands control to the window with a code and returns the window's reply.
  uint16_t (*Transfer)(uint16_t code);
  // Sends `send` until the reply is 7 (false) or `expected` (true).
  bool (*AwaitCommand)(uint16_t send, uint16_t expected);
};

extern TSearchHooks SearchHooks;
// Puts the defaults back.
void ResetSearchHooks();
