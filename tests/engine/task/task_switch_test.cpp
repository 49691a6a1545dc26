/*
 * Checks a second flow of control that runs on its own stack and trades 16-bit words with the main
 * side. After creation, TaskStart runs the entry up to its first Transfer; from then on each
 * Transfer hands over a word and sleeps until the other side answers. When the entry returns or
 * exits, or the task is freed, main-side transfers give 0. Results pass through globals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/task_switch.h"

namespace {

// What the task saw and did; globals, because the task entry takes no arguments.
std::vector<uint16_t> Received;
const char* TaskLocal = nullptr;
// Read by DeepTask once it starts, so a test must set it before TaskStart.
int Depth = 0;

struct TaskSwitchTest : ::testing::Test {
  void SetUp() override {
    Received.clear();
    TaskLocal = nullptr;
  }
  // Some tests end with the task still suspended; freeing it here keeps it out of the next test.
  void TearDown() override { TaskFree(); }
};

void EchoTask() {
  char local = 0;
  TaskLocal = &local;
  // This first word goes out during TaskStart; the answer is the main side's first Transfer.
  uint16_t word = Transfer(100);
  while (word != 0) {
    Received.push_back(word);
    word = Transfer(uint16_t(word + 1000));
  }
}

TEST_F(TaskSwitchTest, WordsPassBothWaysOnTheTasksOwnStack) {
  ASSERT_TRUE(TaskCreate(32000));
  EXPECT_FALSE(TaskAlive());
  char mainLocal = 0;
  TaskStart(EchoTask);
  ASSERT_TRUE(TaskAlive());
  EXPECT_FALSE(OnTaskSide());
  ASSERT_NE(TaskLocal, nullptr);
  // The task is suspended inside EchoTask, so its local still exists while the addresses are
  // compared.
  const intptr_t distance = reinterpret_cast<intptr_t>(TaskLocal) - reinterpret_cast<intptr_t>(&mainLocal);
  EXPECT_GT(distance > 0 ? distance : -distance, 64 * 1024) << "the task must run on a stack of its own";
  // The sum wraps at 16 bits: 65535 + 1000 comes back as 999.
  for (uint16_t w : {uint16_t(1), uint16_t(7), uint16_t(65535)}) EXPECT_EQ(Transfer(w), uint16_t(w + 1000));
  EXPECT_EQ(Received, (std::vector<uint16_t>{1, 7, 65535}));
  // The entry ends: the main side's transfer returns, and the task is gone.
  EXPECT_EQ(Transfer(0), 0);
  EXPECT_FALSE(TaskAlive());
  EXPECT_EQ(Transfer(5), 0);
}

int Recurse(int level) {
  // Volatile keeps the array in the frame, so each level really uses 512 bytes of stack.
  volatile char frame[512];
  frame[0] = char(level);
  if (level == 0) {
    Transfer(1); // suspended at the bottom of the chain
    return frame[0];
  }
  // If the frame kept its byte, the last two terms cancel and each level adds 1, so the result
  // equals the starting level.
  return Recurse(level - 1) + 1 + frame[0] - char(level);
}

void DeepTask() {
  // Sends 2 if the whole chain came back intact, 3 if a frame was damaged.
  Transfer(Recurse(Depth) == Depth ? 2 : 3);
  Transfer(9);
}

TEST_F(TaskSwitchTest, TheCallChainSurvivesWhileTheMainSideRuns) {
  Depth = 300; // about 150 KiB of frames
  ASSERT_TRUE(TaskCreate(32000));
  TaskStart(DeepTask);
  // The main side works on its own stack meanwhile.
  std::vector<int> noise(1000, 7);
  EXPECT_EQ(noise[999], 7);
  // Resumes the bottom of the recursion; all 300 levels return before the 2 is sent.
  EXPECT_EQ(Transfer(0), 2);
  EXPECT_EQ(Transfer(0), 9);
}

TEST_F(TaskSwitchTest, ADroppedTaskCanBeReplacedAgainAndAgain) {
  Depth = 50;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(TaskCreate(32000));
    const uint32_t generation = TaskGeneration();
    TaskStart(DeepTask); // suspended deep inside Recurse
    ASSERT_TRUE(TaskAlive());
    // Odd rounds free the suspended task directly; even rounds create a new one over it.
    if (i % 2) {
      TaskFree();
    } else {
      ASSERT_TRUE(TaskCreate(32000)); // frees the previous one first
      EXPECT_NE(TaskGeneration(), generation);
      TaskFree();
    }
    EXPECT_FALSE(TaskAlive());
    EXPECT_EQ(Transfer(1), 0);
  }
}

void ExitingTask() {
  Transfer(4);
  TaskExit();
}

TEST_F(TaskSwitchTest, TaskExitReturnsToTheMainSide) {
  ASSERT_TRUE(TaskCreate(1000));
  TaskStart(ExitingTask);
  EXPECT_TRUE(TaskAlive());
  EXPECT_EQ(Transfer(3), 0);
  EXPECT_FALSE(TaskAlive());
}

bool AwaitResult = false;

void AwaitingTask() {
  // Sends 4 and waits for 3; the cases below show that 7 cancels, and other replies make it send 4
  // again.
  AwaitResult = AwaitCommand(4, 3);
  Transfer(AwaitResult ? 50 : 51);
}

TEST_F(TaskSwitchTest, AwaitCommandIgnoresOtherRepliesUntilExpectedOrCancel) {
  struct Case {
    std::vector<uint16_t> replies;
    bool result;
  };
  const Case cases[] = {
      {{3}, true},
      {{1, 2, 5, 255, 3}, true},
      {{7}, false},
      {{5, 1, 7}, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(TaskCreate(32000));
    TaskStart(AwaitingTask);
    uint16_t out = 0;
    for (size_t i = 0; i < c.replies.size(); ++i) {
      // For {5, 1, 7} this gives 4, 4 and then 51.
      out = Transfer(c.replies[i]);
      if (i + 1 < c.replies.size()) {
        EXPECT_EQ(out, 4) << "the same code goes out again";
      }
    }
    EXPECT_EQ(out, c.result ? 50 : 51);
    EXPECT_EQ(AwaitResult, c.result);
    TaskFree();
  }
}

void BigFrameTask() {
  volatile char big[200 * 1024];
  // Writes one byte in every 4096 so that the whole 200 KiB frame is touched, far more than the
  // 32000 bytes asked for.
  for (size_t i = 0; i < sizeof(big); i += 4096) big[i] = 1;
  big[sizeof(big) - 1] = 2;
  Transfer(big[0] + big[sizeof(big) - 1]);
}

TEST_F(TaskSwitchTest, TheStackHoldsAtLeast256KiBEvenWhenLessIsAsked) {
  ASSERT_TRUE(TaskCreate(32000));
  TaskStart(BigFrameTask);
  EXPECT_EQ(Transfer(0), 0); // the task ended after its one transfer
}


} // namespace
