#pragma once

namespace huelark {

// Gives the heap's freed pages back to the system. glibc keeps large freed
// blocks in its arenas once its mmap threshold has risen past them; blocks
// of a size that differs a little each time (the strips of a shared page)
// then cannot reuse one another's space, so the process grows by one each
// time. Nothing where the C library is not glibc.
void releaseFreedMemory();

} // namespace huelark
