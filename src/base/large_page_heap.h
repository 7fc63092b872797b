#pragma once

// The heap on the system's large pages where it gives them on request (transparent huge pages
// in "madvise" mode): the first touch of each 4 KB page costs a fault, and a clue's lists of
// tens of thousands of entries, each made afresh, touch thousands of pages. Call once, first
// thing, before the heap has grown: the heap is reserved some tens of megabytes ahead (address
// space only; the pages come as they are touched) and the lists are kept on it, not mapped
// apart. Where large pages are not offered, nothing changes.
void PreferLargePagesForTheHeap();
