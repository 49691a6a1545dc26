// An exhaustive mate finder, independent of the search: true when the side to move
// mates in at most `moves` moves against every defence.
#pragma once

bool MatesIn(int moves);
