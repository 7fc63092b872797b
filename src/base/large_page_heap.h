#pragma once

// The heap on the system's large pages where it gives them on request (transparent huge pages
// in "madvise" mode, as in "always"): the first touch of each 4 KB page costs a fault, and a
// clue's lists of tens of thousands of entries, each made afresh, touch thousands of pages. Call
// once, first thing: the heap is reserved 256 MB ahead (address space only; the pages come as
// they are touched), kept when freed, and blocks up to 64 MB stay on it, not mapped apart.
// Where the allocator is not glibc's or large pages are not offered, nothing else changes.
void PreferLargePagesForTheHeap();
