// The engine task: a second stack on which the engine runs as a coroutine, and the
// one primitive that switches between it and the main side, carrying one word each
// way. Exactly one side runs at any time; the task keeps its whole call chain while
// the main side runs.
//
// The task can be dropped without being resumed (TaskFree), so nothing that owns a
// resource may live on its stack.
#pragma once

#include <cstddef>
#include <cstdint>

// The engine asks for 32000 bytes; a smaller request is raised to this.
constexpr size_t TaskMinimumStack = 256 * 1024;

using TTaskEntry = void (*)();

// Allocates the task stack (zeroed, with a guard page below it) and marks the main
// side as running. Any previous task is freed first. False when no memory is left.
bool TaskCreate(size_t size);
// Enters the entry procedure on the task stack; returns when the task first transfers
// back (or ends). When the entry procedure returns, the task ends through TaskExit.
void TaskStart(TTaskEntry entry);
// Switches to the other side, which returns from its own pending Transfer with `word`.
// Returns the word the other side passes when it switches back. From the main side,
// with no task or a task that has ended, nothing happens and 0 is returned.
uint16_t Transfer(uint16_t word);
// Task side only: ends the task and resumes the main side's pending Transfer with 0.
[[noreturn]] void TaskExit();
// Frees the task stack without resuming the task, wherever it stands. Main side only.
void TaskFree();

// A task exists that has not ended.
bool TaskAlive();
// The code runs on the task's stack.
bool OnTaskSide();
// Identifies the current task; a new number for every TaskCreate.
uint32_t TaskGeneration();

// Task side: transfers `send` until the reply is 7 (false) or `expected` (true);
// any other reply is ignored and `send` goes out again.
bool AwaitCommand(uint16_t send, uint16_t expected);
