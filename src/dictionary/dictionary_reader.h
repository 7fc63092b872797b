#pragma once

// Decodes the dictionary file's byte layout into the word list: a 16- or 32-bit word count, then
// one length-prefixed record per word (8-bit characters, or UTF-16 after the wide-text marker).
// Reads in one forward pass through a 4096-byte buffer. Knows nothing of where the bytes come
// from or of how failures reach the user.

#include "dictionary/byte_source.h"
#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

// Replaces words with the decoded list. A damaged file throws CFileException (end of file) or
// CArchiveException (a record that is not valid); storage that cannot be had throws
// CMemoryException. After a failure words holds the records read completely before it.
void DecodeWordList(ByteSource& source, WordList& words);

// Decodes as DecodeWordList, then reads the commonness ranks that may follow the last record.
WordRanks DecodeWordListWithRanks(ByteSource& source, WordList& words);
