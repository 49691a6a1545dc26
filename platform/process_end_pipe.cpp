#include "platform/process_end_pipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

int ProcessEndDescriptor() {
    static const int readEnd = [] {
        int ends[2];
        // The write end is never closed: the kernel closes it when the process ends.
        return ::pipe2(ends, O_CLOEXEC) == 0 ? ends[0] : -1;
    }();
    return readEnd;
}

}  // namespace platform
