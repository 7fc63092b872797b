#pragma once

// Giving back to the system the memory a large piece of work freed: the allocator keeps freed
// blocks for reuse, so a long-lived process that once held millions of results would go on
// holding most of them.

// Returns the allocator's free memory to the system where it can.
void ReturnFreedMemory();
