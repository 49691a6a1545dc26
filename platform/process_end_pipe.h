// A pipe that tells a program this process starts when this process has ended.
//
// Only this process holds the write end, and nothing is ever written to it. Both ends are
// close-on-exec, so no program started from here holds the write end either; a program
// handed the read end (StartOptions::inheritedDescriptor) reads end of file exactly when
// this process has ended, however early or late it looks. A process id would not do: once
// the process has ended, its id may already name another one.
#pragma once

namespace platform {

// The read end; -1 when no pipe can be made. Made at the first call and kept open, with
// the write end, until the process ends.
int ProcessEndDescriptor();

}  // namespace platform
