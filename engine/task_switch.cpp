#include "engine/task_switch.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/engine_state.h"

#if defined(VP_SANITIZE) || defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#define VP_FIBER_ANNOTATIONS 1
#endif

namespace {

struct TTask {
  void* Mapping = nullptr; // guard page + stack
  size_t MappingSize = 0;
  char* Stack = nullptr;
  size_t StackSize = 0;
  ucontext_t MainContext{};
  ucontext_t TaskContext{};
  TTaskEntry Entry = nullptr;
  uint16_t Word = 0;
  bool OnTask = false;
  bool Started = false;
  bool Ended = false;
  uint32_t Generation = 0;
  // Stack bounds and fake stacks for AddressSanitizer's fiber tracking.
  void* MainFakeStack = nullptr;
  void* TaskFakeStack = nullptr;
  const void* MainStackBottom = nullptr;
  size_t MainStackSize = 0;
};

TTask Task;
uint32_t LastGeneration = 0;

// The stack of the task last freed, kept for the next one: every new game starts a new
// task, and a fresh mapping costs system calls and page faults each time.
struct TStackMapping {
  void* Mapping = nullptr;
  size_t Size = 0;
};
TStackMapping Spare;

// Around every swapcontext: tell AddressSanitizer which stack is about to run.
void BeginSwitch(void** fakeStackSave, const void* bottom, size_t size) {
#ifdef VP_FIBER_ANNOTATIONS
  __sanitizer_start_switch_fiber(fakeStackSave, bottom, size);
#else
  (void)fakeStackSave, (void)bottom, (void)size;
#endif
}

void EndSwitch(void* fakeStack, const void** oldBottom, size_t* oldSize) {
#ifdef VP_FIBER_ANNOTATIONS
  __sanitizer_finish_switch_fiber(fakeStack, oldBottom, oldSize);
#else
  (void)fakeStack, (void)oldBottom, (void)oldSize;
#endif
}

void TaskBody() {
  EndSwitch(nullptr, &Task.MainStackBottom, &Task.MainStackSize);
  Task.Entry();
  TaskExit();
}

size_t PageSize() {
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? size_t(page) : 4096;
}

} // namespace

bool TaskCreate(size_t size) {
  TaskFree();
  const size_t page = PageSize();
  if (size < TaskMinimumStack) size = TaskMinimumStack;
  size = (size + page - 1) / page * page;
  void* mapping = nullptr;
  if (Spare.Mapping && Spare.Size == size + page) {
    mapping = Spare.Mapping;
  } else {
    if (Spare.Mapping) munmap(Spare.Mapping, Spare.Size);
    mapping = mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) mapping = nullptr;
    // An overflow of the task stack faults on the guard page instead of writing on.
    if (mapping) mprotect(mapping, page, PROT_NONE);
  }
  Spare = TStackMapping{};
  if (!mapping) return false;
  Task = TTask{};
  Task.Mapping = mapping;
  Task.MappingSize = size + page;
  Task.Stack = static_cast<char*>(mapping) + page;
  Task.StackSize = size;
  Task.Generation = ++LastGeneration;
  EngineState.TaskContext.HasTask = 1;
  EngineState.TaskContext.TaskRunning = 0;
  EngineState.TaskContext.Generation = Task.Generation;
  return true;
}

void TaskStart(TTaskEntry entry) {
  if (!Task.Mapping || Task.Started || Task.OnTask) return;
  if (getcontext(&Task.TaskContext) != 0) return;
  Task.TaskContext.uc_stack.ss_sp = Task.Stack;
  Task.TaskContext.uc_stack.ss_size = Task.StackSize;
  Task.TaskContext.uc_link = nullptr;
  makecontext(&Task.TaskContext, TaskBody, 0);
  Task.Entry = entry;
  Task.Started = true;
  Transfer(0);
}

uint16_t Transfer(uint16_t word) {
  Task.Word = word;
  if (Task.OnTask) {
    Task.OnTask = false;
    EngineState.TaskContext.TaskRunning = 0;
    BeginSwitch(&Task.TaskFakeStack, Task.MainStackBottom, Task.MainStackSize);
    swapcontext(&Task.TaskContext, &Task.MainContext);
    EndSwitch(Task.TaskFakeStack, &Task.MainStackBottom, &Task.MainStackSize);
    return Task.Word;
  }
  if (!Task.Started || Task.Ended) return 0;
  Task.OnTask = true;
  EngineState.TaskContext.TaskRunning = 1;
  BeginSwitch(&Task.MainFakeStack, Task.Stack, Task.StackSize);
  swapcontext(&Task.MainContext, &Task.TaskContext);
  EndSwitch(Task.MainFakeStack, nullptr, nullptr);
  return Task.Word;
}

void TaskExit() {
  Task.Ended = true;
  Task.OnTask = false;
  Task.Word = 0;
  EngineState.TaskContext.TaskRunning = 0;
  // No fake stack to keep: this stack is never resumed.
  BeginSwitch(nullptr, Task.MainStackBottom, Task.MainStackSize);
  setcontext(&Task.MainContext);
  std::abort(); // setcontext returns only on failure
}

void TaskFree() {
  if (Task.OnTask) std::abort(); // the task cannot free the stack it runs on
  if (Task.Mapping) {
#ifdef VP_FIBER_ANNOTATIONS
    // Frames left on the dropped stack keep their red zones in the shadow memory;
    // clear them so that later users of these pages are not reported.
    ASAN_UNPOISON_MEMORY_REGION(Task.Stack, Task.StackSize);
#endif
    if (Spare.Mapping) munmap(Spare.Mapping, Spare.Size);
    Spare = TStackMapping{Task.Mapping, Task.MappingSize};
  }
  Task = TTask{};
  EngineState.TaskContext = TTaskContext{};
}

bool TaskAlive() { return Task.Started && !Task.Ended; }

bool OnTaskSide() { return Task.OnTask; }

uint32_t TaskGeneration() { return Task.Generation; }

bool AwaitCommand(uint16_t send, uint16_t expected) {
  for (;;) {
    const uint16_t reply = Transfer(send);
    if (reply == 7) return false;
    if (reply == expected) return true;
  }
}
