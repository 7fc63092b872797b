// The clue solver's weights (solver_weights.h) tuned on a sample of published clues: each clue
// is solved once, as `solve` does, for each case bench/clue_solving.py measures, and the evidence
// kept; the ranking is then run again over it under other weights, one weight changed at a time
// (coordinate descent), keeping each change that puts more answers first or among the first ten.
// The clues past the first --check of each source are tuned on; the first --check (those
// clue_solving.py measures) only checked, so that a gain that holds there is no gain on the tuned
// clues alone. Prints the figures before and after, and the weights to put in solver_weights.h.
//
//     tune_solver_weights [--clues FILE] [--check N] [--limit N] [--rounds N]
//
// The sample is for measurement only: nothing here keeps or copies it.

#include "dictionary/rank_scale.h"
#include "lookup/answer_ranking.h"
#include "lookup/clue_dictionary.h"
#include "lookup/clue_list.h"
#include "lookup/clue_solver.h"
#include "search/query_pattern.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// One line of the sample: the source the clue came from, the clue, its answer as written (spaces
// kept), and its enumeration.
struct Row {
    std::string source;
    std::string clue;
    std::string answer;
    std::string enumeration;
};

// What one clue's solving gave: every answer with evidence, and the clue's own answer, each with
// its evidence and rank; how many answers only fit, by rank.
struct Weighed {
    // rank is the commonness rank rankOf gave. Each piece of evidence is a copy, and pieces points
    // into this answer's own evidence, so a copied Answer would still point into the original's
    // pieces; Weighed values are only moved here, which keeps the vectors' buffers.
    struct Answer {
        std::string text;
        int rank = 0;
        std::vector<Evidence> evidence;
        std::vector<const Evidence*> pieces; // into evidence
    };
    std::vector<Answer> answers;
    // Answers that only fit and are not the clue's answer are kept as counts, keyed by (rank, has
    // a space), because Place scores them from those two values alone.
    std::map<std::pair<int, bool>, int> onlyFit;
    // Passed to AnswerScore, and adds the clueForm cost to every only-fit group in Place.
    bool clueFormDecides = false;
    bool solved = false; // the solver ranked it (a clue it could read)
};

// One measured case. rows and weighed run in step: weighed[i] is rows[i] solved once with this
// case's pattern.
struct Case {
    const char* name;
    const char* source;
    bool known; // every other letter known, else the length or enumeration alone
    bool tuned; // counts toward the objective
    std::vector<Row> rows;
    std::vector<Weighed> weighed;
};

// Only spaces go; hyphens and other marks stay.
std::string Letters(std::string_view text) {
    std::string letters(text);
    std::erase(letters, ' ');
    return letters;
}

// One '?' per letter, or with known the letters at even places kept. Rows from "nyt" take the
// pattern alone; others add the enumeration in parentheses, hyphens turned to commas, after the
// pattern only when known. Example: "TEA SET", "3,3", known gives "T?A?E?(3,3)"; not known gives
// "(3,3)".
std::string PatternFor(const Row& row, bool known) {
    std::string pattern;
    const std::string letters = Letters(row.answer);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        pattern += known && i % 2 == 0 ? letters[i] : '?';
    }
    if (row.source == "nyt") {
        return pattern;
    }
    std::string enumeration = row.enumeration;
    std::ranges::replace(enumeration, '-', ',');
    return (known ? pattern : "") + "(" + enumeration + ")";
}

// Fields are split on every tab, with no quoting. A line with fewer than four fields is dropped
// and extra fields are ignored. A file that cannot be read gives no rows, which main reports as no
// sample.
std::vector<Row> ReadRows(const std::string& path) {
    std::ifstream stream(path);
    std::vector<Row> rows;
    std::string line;
    std::getline(stream, line); // the header
    while (std::getline(stream, line)) {
        std::vector<std::string> fields(1);
        for (const char c : line) {
            if (c == '\t') {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        if (fields.size() >= 4) {
            rows.push_back({fields[0], fields[1], fields[2], fields[3]});
        }
    }
    return rows;
}

// weighed stays unsolved if the solver never calls back, and Place then gives -1. A failure is
// printed, but whatever was gathered is still returned.
Weighed Solve(ClueSolver& solver, ClueDictionary& dictionary, const Row& row, bool known) {
    Weighed weighed;
    const std::string patternText = PatternFor(row, known);
    const QueryPattern pattern = QueryPattern::Parse(patternText);
    std::string clue = row.clue;
    std::ranges::replace(clue, '\t', ' ');
    ClueListRequest request;
    request.clue = clue;
    request.pattern = &pattern;
    request.limit = 0; // every answer, the ones that only fit among them
    const std::string target = Letters(row.answer);
    // Every answer with evidence beyond Fits is kept, and so is the clue's own answer even with
    // Fits alone, so Place can always find it.
    request.weighed = [&](std::span<const RankedAnswer> ranked, const ParsedClue&,
                          const Commonness& rankOf, bool clueFormDecides) {
        weighed.solved = true;
        weighed.clueFormDecides = clueFormDecides;
        for (const RankedAnswer& entry : ranked) {
            const int rank = rankOf(entry.answer);
            const bool evidenced = std::ranges::any_of(entry.evidence, [](const Evidence* piece) {
                return piece->source != EvidenceSource::Fits;
            });
            if (!evidenced && Letters(entry.answer) != target) {
                ++weighed.onlyFit[{rank, entry.answer.find(' ') != std::string::npos}];
                continue;
            }
            Weighed::Answer& answer = weighed.answers.emplace_back();
            answer.text = entry.answer;
            answer.rank = rank;
            for (const Evidence* piece : entry.evidence) {
                // The copies make the evidence the Weighed's own. Reason texts and definedBy are
                // dropped, and formOf only keeps whether it was set.
                Evidence kept = *piece;
                kept.reason.clear();
                kept.definedBy.clear();
                kept.formOf = kept.formOf.empty() ? "" : "1";
                answer.evidence.push_back(std::move(kept));
            }
        }
        // pieces is filled only once each answer's evidence is complete, since a push_back into
        // evidence can reallocate and leave earlier pointers dangling.
        for (Weighed::Answer& answer : weighed.answers) {
            for (const Evidence& piece : answer.evidence) {
                answer.pieces.push_back(&piece);
            }
        }
    };
    if (const auto answers = SolveOverDictionary(solver, dictionary, request); !answers) {
        std::cerr << "tune_solver_weights: " << row.clue << ": " << answers.GetProblem().message
                  << '\n';
    }
    return weighed;
}

// Where the answer stands in the list the weights give, counted from 0; -1 when it is not in it.
double Place(const Weighed& weighed, const Row& row, const SolverWeights& weights) {
    if (!weighed.solved) {
        return -1;
    }
    // Answers from "nyt" are compared with the letters alone, because those answers are written
    // without spaces; other answers must match the text exactly. When the answer appears more than
    // once, its best score counts.
    const bool american = row.source == "nyt";
    std::vector<double> scores;
    const Weighed::Answer* best = nullptr;
    double bestScore = 0;
    for (const Weighed::Answer& answer : weighed.answers) {
        const double score =
            AnswerScore(answer.pieces, answer.rank, answer.text.find(' ') != std::string::npos,
                        weighed.clueFormDecides, weights);
        scores.push_back(score);
        const bool isIt = american ? Letters(answer.text) == row.answer : answer.text == row.answer;
        if (isIt && (best == nullptr || score > bestScore)) {
            best = &answer;
            bestScore = score;
        }
    }
    if (best == nullptr) {
        return -1;
    }
    // Counts the kept answers ahead of the answer: those that score higher, or score the same and
    // sort earlier by text; the answer itself never counts. A double, because ties with only-fit
    // groups add halves. Example: bestScore 2 with "ABC" at 2 and one answer at 3 gives 2; an
    // only-fit group of 4 that ties adds 2, giving 4: in the first ten, not first.
    double place = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const bool ahead = scores[i] > bestScore ||
                           (scores[i] == bestScore && weighed.answers[i].text < best->text);
        place += ahead ? 1 : 0;
    }
    const double formCost = weighed.clueFormDecides ? weights.clueForm : 0;
    // An only-fit answer scores minus its Rarity, less clueForm when the clue's form decides. A
    // whole group counts when it scores above the answer, and half of it when it ties.
    for (const auto& [key, count] : weighed.onlyFit) {
        const double score = -Rarity(key.first, key.second, weights) - formCost;
        place += score > bestScore ? count : score == bestScore ? count / 2.0 : 0;
    }
    return place;
}

// first and ten count clues whose place is below 1 and below 10; a half place from ties still
// counts as first. clues counts every row.
struct Figures {
    int first = 0;
    int ten = 0;
    int clues = 0;
};

// A clue the solver could not read, or whose answer is missing, has place -1 and counts as neither
// first nor in the first ten, but still counts in clues.
Figures Measure(const Case& measured, const SolverWeights& weights) {
    Figures figures;
    for (std::size_t i = 0; i < measured.rows.size(); ++i) {
        const double place = Place(measured.weighed[i], measured.rows[i], weights);
        figures.first += place >= 0 && place < 1 ? 1 : 0;
        figures.ten += place >= 0 && place < 10 ? 1 : 0;
        ++figures.clues;
    }
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    std::string cluesPath = "../shared/clues/dev.tsv";
    std::size_t check = 400;
    std::size_t limit = 2000;
    int rounds = 3;
    // Options come in pairs. An unknown option is skipped with its value, and a last option with
    // no value is ignored. stoul and stoi throw on a value that is not a number.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--clues") {
            cluesPath = argv[i + 1];
        } else if (option == "--check") {
            check = std::stoul(argv[i + 1]);
        } else if (option == "--limit") {
            limit = std::stoul(argv[i + 1]);
        } else if (option == "--rounds") {
            rounds = std::stoi(argv[i + 1]);
        }
    }
    const std::vector<Row> rows = ReadRows(cluesPath);
    if (rows.empty()) {
        std::cout << "no sample at " << cluesPath << ": nothing to tune\n";
        return 0;
    }
    ClueDictionary dictionary;
    if (!dictionary.Open(LETTERLOOM_DEFAULT_DICTIONARY)) {
        std::cerr << "tune_solver_weights: cannot open " << LETTERLOOM_DEFAULT_DICTIONARY << '\n';
        return 2;
    }
    ClueSolver solver("/usr/share/wordnet", LETTERLOOM_CLUE_INDEX);
    std::vector<Case> cases;
    // Eight cases: the four kinds for the tuned clues, then the same four for the checked clues.
    for (const bool tuned : {true, false}) {
        for (const auto& [name, source, known] :
             {std::tuple{"nyt, every other letter", "nyt", true},
              std::tuple{"cryptic, enumeration and every other letter", "guardian", true},
              std::tuple{"nyt, length alone", "nyt", false},
              std::tuple{"cryptic, enumeration alone", "guardian", false}}) {
            Case added{name, source, known, tuned, {}, {}};
            std::size_t seen = 0;
            for (const Row& row : rows) {
                if (row.source != source) {
                    continue;
                }
                // seen counts this source's rows and includes the checked ones, so limit bounds
                // both. With check 400 and limit 2000, rows 0 to 399 are checked and rows 400 to
                // 1999 are tuned. When check is at least limit, the tuned cases are empty.
                const bool inCheck = seen < check;
                if (seen++ >= limit) {
                    break;
                }
                if (inCheck != tuned) {
                    added.rows.push_back(row);
                }
            }
            cases.push_back(std::move(added));
        }
    }
    // The only solving. Each row is solved once for each case it is in; after this, every measure
    // only runs Place over the evidence kept.
    for (Case& solving : cases) {
        for (const Row& row : solving.rows) {
            solving.weighed.push_back(Solve(solver, dictionary, row, solving.known));
        }
        std::cerr << "solved " << solving.rows.size() << ": " << solving.name
                  << (solving.tuned ? " (tuned)" : " (checked)") << '\n';
    }
    // The sum of first and first ten over the tuned cases alone, so a clue whose answer comes
    // first counts twice.
    const auto objective = [&](const SolverWeights& weights) {
        int total = 0;
        for (const Case& measured : cases) {
            if (measured.tuned) {
                const Figures figures = Measure(measured, weights);
                total += figures.first + figures.ten;
            }
        }
        return total;
    };
    // Divides by at least 1, so an empty case prints 0 %.
    const auto report = [&](const SolverWeights& weights, const char* heading) {
        std::cout << heading << '\n';
        for (const Case& measured : cases) {
            const Figures figures = Measure(measured, weights);
            std::printf("  %-45s %-8s first %5.1f %%   first ten %5.1f %%   (%d)\n", measured.name,
                        measured.tuned ? "tuned" : "checked",
                        100.0 * figures.first / std::max(1, figures.clues),
                        100.0 * figures.ten / std::max(1, figures.clues), figures.clues);
        }
        std::cout.flush();
    };
    // A pointer to a member, so one loop can try and set any weight by its name.
    struct Field {
        const char* name;
        double SolverWeights::*member;
    };
    const std::array fields = {
        Field{"synonym", &SolverWeights::synonym},
        Field{"similar", &SolverWeights::similar},
        Field{"similarTwoSteps", &SolverWeights::similarTwoSteps},
        Field{"narrowerNearest", &SolverWeights::narrowerNearest},
        Field{"narrowerPerLevel", &SolverWeights::narrowerPerLevel},
        Field{"broader", &SolverWeights::broader},
        Field{"broaderTwoSteps", &SolverWeights::broaderTwoSteps},
        Field{"derived", &SolverWeights::derived},
        Field{"sibling", &SolverWeights::sibling},
        Field{"perRarerSense", &SolverWeights::perRarerSense},
        Field{"headWordShare", &SolverWeights::headWordShare},
        Field{"otherThesaurus", &SolverWeights::otherThesaurus},
        Field{"definitionWord", &SolverWeights::definitionWord},
        Field{"clueWord", &SolverWeights::clueWord},
        Field{"blank", &SolverWeights::blank},
        Field{"phraseRest", &SolverWeights::phraseRest},
        Field{"phraseWith", &SolverWeights::phraseWith},
        Field{"defined", &SolverWeights::defined},
        Field{"definedWidened", &SolverWeights::definedWidened},
        Field{"definedBySynonym", &SolverWeights::definedBySynonym},
        Field{"definedInGcide", &SolverWeights::definedInGcide},
        Field{"definedEvery", &SolverWeights::definedEvery},
        Field{"gcideEntryWord", &SolverWeights::gcideEntryWord},
        Field{"gcideClueWord", &SolverWeights::gcideClueWord},
        Field{"clueForm", &SolverWeights::clueForm},
        Field{"clueFormBeside", &SolverWeights::clueFormBeside},
        Field{"definitionEndShare", &SolverWeights::definitionEndShare},
        Field{"definitionEndPerWord", &SolverWeights::definitionEndPerWord},
        Field{"anagram", &SolverWeights::anagram},
        Field{"hidden", &SolverWeights::hidden},
        Field{"indicatedAnagram", &SolverWeights::indicatedAnagram},
        Field{"charade", &SolverWeights::charade},
        Field{"abbreviation", &SolverWeights::abbreviation},
        Field{"shortForShare", &SolverWeights::shortForShare},
        Field{"saidTogether", &SolverWeights::saidTogether},
        Field{"listedPhrase", &SolverWeights::listedPhrase},
        Field{"blankSaid", &SolverWeights::blankSaid},
        Field{"rankDivisor", &SolverWeights::rankDivisor},
        Field{"unranked", &SolverWeights::unranked},
    };
    // The orders the ranking keeps whatever a sample says (the ranking's own tests hold them): a
    // synonym before a kind of it two levels down, a nearer kind before a farther one.
    const auto sensible = [](const SolverWeights& weights) {
        return weights.narrowerPerLevel > 0 &&
               weights.synonym > weights.narrowerNearest - 2 * weights.narrowerPerLevel;
    };
    // best starts at the objective of the weights as they stand, and a change is kept only when it
    // beats best strictly.
    SolverWeights weights = kSolverWeights;
    report(weights, "as the weights stand:");
    int best = objective(weights);
    for (int round = 0; round < rounds; ++round) {
        bool changed = false;
        for (const Field& field : fields) {
            const double now = weights.*field.member;
            double chosen = now;
            // Each factor scales the weight's value at the start of this field, not the last one
            // chosen. A zero weight cannot be scaled, so the factor itself is tried instead (0 to
            // 2). Any trial that breaks sensible is skipped. best rises as trials improve, so the
            // last improving factor wins.
            for (const double factor : {0.0, 0.5, 0.7, 0.85, 1.15, 1.4, 2.0}) {
                SolverWeights tried = weights;
                tried.*field.member = now == 0 ? factor : now * factor;
                if (!sensible(tried)) {
                    continue;
                }
                const int score = objective(tried);
                if (score > best) {
                    best = score;
                    chosen = tried.*field.member;
                }
            }
            if (chosen != now) {
                weights.*field.member = chosen;
                changed = true;
                std::cerr << "round " << round + 1 << ": " << field.name << " " << now << " -> "
                          << chosen << " (" << best << ")\n";
            }
        }
        // Stops before rounds passes when a whole pass changes no weight.
        if (!changed) {
            break;
        }
    }
    report(weights, "tuned:");
    std::cout << "weights:\n";
    // Prints only the weights that now differ from kSolverWeights, as lines written to be pasted.
    for (const Field& field : fields) {
        if (weights.*field.member != kSolverWeights.*field.member) {
            std::cout << "    double " << field.name << " = " << weights.*field.member << ";\n";
        }
    }
    return 0;
}
