#pragma once

#include <cstddef>

// A seam for tests: a failure of the disk injected into the steps of TAtomicFileWriter.

enum class TFileWriteStep { Write, Sync, Close };

// Called before each step. A non-zero result stands for the system call failing with that error
// number (EINTR as well, which the writer answers by trying again; a failing close still closes
// the file); before a write, `length` may be made smaller so that the system writes fewer bytes
// than asked.
using TFileWriteFault = int (*)(TFileWriteStep step, std::size_t& length);

// Sets the hook for every writer in the process; null for none (the default).
void setFileWriteFault(TFileWriteFault fault);
