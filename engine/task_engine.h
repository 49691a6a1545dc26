// The engine task's job loop and the command protocol between the window side (the
// interface calls) and the task. The task waits for a command, then thinks, ponders
// or plays the opponent's move; every think or ponder job waits for its first slice.
#pragma once

#include <cstdint>

// Window to engine.
constexpr uint16_t cmThink = 1;
constexpr uint16_t cmPonder = 2;
constexpr uint16_t cmRunSlice = 3;
constexpr uint16_t cmUserMove = 5; // FoundMove is to be played
constexpr uint16_t cmCancel = 7;
constexpr uint16_t cmLeave = 255;
// Engine to window.
constexpr uint16_t rpNeedThink = 1;
constexpr uint16_t rpIdle = 4;
constexpr uint16_t rpSliceOver = 6;

constexpr uint32_t EngineTaskStack = 32000; // raised to the task minimum

// Where the task stands while the window runs.
enum class TTaskWait : uint8_t {
  None,       // no task
  Command,    // idle, in the job loop
  FirstSlice, // a think or ponder job waits for its first slice
  SliceEnd,   // a search waits for the next slice, board at the game position
  ThinkCommand, // the opponent's move is played; waits for the think command
};

// Creates the task, installs the search's hooks and runs the task to its first wait.
// False when the stack could not be allocated.
bool StartEngineTask();
// Drops the task wherever it stands and puts the search's hooks back to their defaults.
void StopEngineTask();
TTaskWait EngineTaskWait();

// The task's parts (task side).
void EngineTask();
void ApplyUserMove();
void Think();
void FinishThinking();
void Ponder();
