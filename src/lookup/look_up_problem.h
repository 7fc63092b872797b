#pragma once

// What a look-up or an index's build throws, made the problem its caller is told of. A clue it
// cannot read is a bad request; WordNet or an index missing or damaged cannot be read (or written,
// as the message says); a folder the file system refuses cannot be written; a dictionary found
// damaged on the way is damaged, naming the file.

#include "base/exceptions.h"
#include "base/problem.h"
#include "dictionary/dictionary_file.h"
#include "lookup/parsed_clue.h"
#include "lookup/wordnet_database.h"

#include <filesystem>
#include <type_traits>

template <typename Answer>
Outcome<std::invoke_result_t<Answer&>> LookedUp(Answer&& answer,
                                                const std::filesystem::path& dictionary = {}) {
    try {
        return answer();
    } catch (const ClueError& error) {
        return Problem{Problem::Kind::kBadRequest, {}, error.what()};
    } catch (const LookupError& error) {
        return Problem{Problem::Kind::kCannotRead, {}, error.what()};
    } catch (const std::filesystem::filesystem_error& error) {
        return Problem{Problem::Kind::kCannotWrite, error.path1().string(), error.what()};
    } catch (const CException& failure) {
        return DamagedDictionary(failure, dictionary);
    }
}
