// The word of the hand-over command line that hands TOSSOVER the descriptor it waits on.
#pragma once

#include <string_view>

namespace installer::handover {

// "/WAITFD:" and the descriptor's number, as the first word after TOSSOVER's name.
inline constexpr std::string_view kEndOfRunSwitch = "/WAITFD:";

}  // namespace installer::handover
