#pragma once

// A cryptic clue's answer built of pieces its words give, side by side (a charade: Further
// tennis champion, EVERT + ON) or one inside another (a container: P in ARTY, PARTY): each word
// gives itself, its short synonyms, and what setters let it stand for (about: C, CA, RE; quiet:
// P, SH). Every letter of the answer must come from a piece, each word gives one piece at most,
// and the first word or the last gives none (the definition stands at one end). Only answers
// that fit are offered: the candidates are the entries that fit the letters known.

#include "lookup/evidence.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A charade needs two words for its pieces and one at an end for the definition.
inline constexpr std::size_t kFewestCharadeWords = 3;

// What each of a clue's words may give, lower case letters: pieces[i] for its word i.
using CluePieces = std::vector<std::vector<std::string>>;

// The letters setters let the word (lower case) stand for: "about" C, CA, RE; none for most.
std::vector<std::string_view> ConventionalPieces(std::string_view word);

// What the indicators among the words let the words beside them give: a first letter (Pru's
// first: P), a last, a middle one or two, the outer letters (empty), a piece shortened at its
// end (curtailed, mostly), its start (headless) or its middle (heartless), a piece reversed
// (back, returned); and the first letters of a run of words beside it (tops of Egyptian
// pyramids: EP), which the indicator gives. Each piece added is added to derived as well, when
// given.
void AddIndicatedPieces(const std::vector<std::string>& words, CluePieces& pieces,
                        CluePieces* derived = nullptr);

// The candidates (capitals, a space between a phrase's words) that the pieces build, in two
// pieces or more, or that one of alone's pieces spells by itself (a piece an indicator made:
// warning raised, NEMO); containers only while the candidates are at most containerCandidates,
// a container being tried at every split of every piece.
void AddCharades(const CluePieces& pieces, const std::vector<std::string>& words,
                 const std::vector<std::string>& candidates, std::vector<Evidence>& evidence,
                 std::size_t containerCandidates = 2000, const CluePieces& alone = {});
