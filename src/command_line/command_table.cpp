/*
 * Holds the tool's one command table: constant option specs, some shared by several commands, the
 * usage and example texts of each --help, and the array of commands that binds them. Commands()
 * hands the array out whole and CommandNamed() finds one entry by its exact name; both read the
 * same static array, so --help, the manual page and the bash completion all follow it. The order
 * of options in each array is the order --help lists them in, and the order of commands decides
 * which spec the manual page shows for an option several commands take.
 */
#include "command_line/command_table.h"

#include <algorithm>
#include <stdexcept>

namespace {

using enum Completion;

// Options several commands share.
constexpr OptionSpec kHelp{
    "help", 'h', false, "", "this text", kNothing, "The usage of the tool or of one command."};
// kVersion gives no manual text, so its manual paragraph is its help made a sentence, "The
// version."; with kHelp it is first met among the tool's own options, so the manual names no
// commands for either.
constexpr OptionSpec kVersion{"version", 'V', false, "", "the version"};
// Manual text is roff as it stands, not escaped: the lines starting .BR and .IR set the program's
// name in bold and the folder in italics, each followed by plain punctuation.
constexpr std::string_view kDictManual = R"(The dictionary to search.
By default, LETRLOOM.BDC beside
.BR letterloom-cli ,
or else the one installed with Letterloom in
.IR /opt/letterloom .)";
// The dictionary option of find and anagram. Synonyms and solve spell their own --dict, but the
// manual page matches options by long name, so theirs are listed under this one's heading and
// paragraph while their --help shows their own help. Its file completion makes bash offer file
// names after find --dict or anagram -d.
constexpr OptionSpec kSearchDict{"dict",
                                 'd',
                                 true,
                                 "FILE",
                                 "the dictionary to search (default: LETRLOOM.BDC beside "
                                 "letterloom-cli, else the one installed with Letterloom)",
                                 kFile,
                                 kDictManual};
// No short name, so its --help label starts with six spaces; its directory completion makes bash
// offer only folders after --wordnet. Define, synonyms, solve and index take it, and the manual
// lists them in that order, the table's.
constexpr OptionSpec kWordNet{"wordnet",
                              0,
                              true,
                              "DIR",
                              "WordNet's database (default: /usr/share/wordnet, package "
                              "wordnet-base)",
                              kDirectory,
                              R"(WordNet's database; by default
.IR /usr/share/wordnet .)"};
// Shared by synonyms and solve, so the manual names both under one paragraph. That paragraph
// escapes its own hyphens (\-), as Roff does for help text, since manual text is written without
// escaping.
constexpr OptionSpec kIndex{
    "index",
    0,
    true,
    "FILE",
    "the clue index (default: letterloom-clues.sqlite beside letterloom-cli, else the one "
    "installed with Letterloom; with --wordnet DIR, the one in DIR, else none)",
    kFile,
    R"(The clue index; by default
.I letterloom\-clues.sqlite
beside letterloom\-cli, else the one installed with Letterloom; with
.BR \-\-wordnet ,
the one in that folder, if any.)"};
// A help this long wraps in --help at 90 columns, each following line indented to the options'
// column; the manual paragraph is written apart from it and may say more.
constexpr OptionSpec kAiksaurus{"aiksaurus",
                                0,
                                true,
                                "DIR",
                                "a second thesaurus, read when it is there (default: "
                                "/usr/share/aiksaurus, from 'apt install "
                                "libaiksaurus-1.2-data'; '' none)",
                                kDirectory,
                                R"(A second thesaurus, the Aiksaurus data of Debian's
.B libaiksaurus\-1.2\-data
package, read at run time when it is there; by default
.IR /usr/share/aiksaurus ;
an empty
.I DIR
reads none. Its words that share a meaning with the clue (Cultivate: TILL) count beside
WordNet's. Letterloom works without it; install it with
.BR "apt install libaiksaurus\-1.2\-data" .)"};
// Its help points to another command's --help; it takes a FILE, so bash completes file names after
// synonyms --gcide-index and solve --gcide-index.
constexpr OptionSpec kGcideIndex{
    "gcide-index",
    0,
    true,
    "FILE",
    "the second reverse dictionary, read when it is there "
    "(default: ~/.cache/letterloom/gcide-clues.sqlite, written "
    "from the dict-gcide package: see 'letterloom-cli index "
    "--help'; '' none)",
    kFile,
    R"(A second reverse dictionary, the index of GCIDE (the Webster 1913 text and its additions, from
Debian's
.B dict\-gcide
package) that
.B index \-\-gcide
writes into your cache, read when it is there; by default
.IR ~/.cache/letterloom/gcide\-clues.sqlite ;
an empty
.I FILE
reads none. Its entries whose definitions use the clue's words count beside WordNet's
(Caravansary: SERAI).)"};
constexpr OptionSpec kExplain{
    "explain",
    0,
    false,
    "",
    "say after each answer, past a tab, why it was offered",
    kNothing,
    R"(After each answer, a tab and why it was offered: a synonym, a kind of FISH two levels below it,
defined as "...", in the clue's form; for
.BR solve ,
the definition and the anagram, hidden word or charade a cryptic clue gave.)"};
// Find's --limit carries this paragraph; find comes first in the table, so the manual gives it for
// the --limit of anagram, synonyms and solve too, while each --help keeps its own line.
constexpr std::string_view kLimitManual = R"(At most
.I N
answers; with
.BR "\-\-sort common" ,
the first
.I N
of the whole sorted list (the commonest combinations of several words are found first, without
listing them all); otherwise the anagram search stops after
.I N
combinations.)";
// Likewise for find's --sort: anagram's --sort has no manual text of its own and shares this
// paragraph in the manual. Its completion makes bash offer the word common after --sort.
constexpr std::string_view kSortManual = R"(The commonest words first, then in the usual order.
The likeliest answers come first: fewer words and commoner ones, each word's rank counted and
each word costing as much again as a common one (ASTRONOMER itself before MOAN RESORT, and
both before AM EN OR ROTS); a phrase of the dictionary counts as one word.
Needs a dictionary that records how common its words are, as Letterloom's own does; with any
other the usual order stays and a warning says so.)";
// Anagram's --pattern carries this; find takes its pattern as an operand, so anagram's is the
// first --pattern met and its paragraph stands for the --pattern of synonyms and solve too.
constexpr std::string_view kPatternManual =
    R"(Letters already known: the letters of each answer, laid out in order, fit the pattern.
With spaces or an enumeration in the pattern, each word's length must fit too, and every
order of an anagram's words that fits is listed, once:
.B \-\-pattern (3,6)
gives RED PLANET where the dictionary lists PLANET before RED, and
.B \-\-pattern (2,1,4)
lists only combinations of a two\-letter word, a one\-letter word and a four\-letter word.
A one\-letter word is A or I, or the letter the pattern gives at its place
.RB ( "T ......" " for T\-SHIRTS)."
Without breaks, a phrase's spaces, hyphens and apostrophes are not counted (OLDMAID).)";

// The tool's own options, listed in its --help after the commands; in the manual's main list they
// are the only ones given without a list of commands.
constexpr OptionSpec kToolOptions[] = {kHelp, kVersion};

// The order here is find's --help order. The longest label, "  -x, --without LETTERS", is 23 wide,
// so the help texts start at column 25.
constexpr OptionSpec kFindOptions[] = {
    kSearchDict,
    {"enum", 'e', true, "3,4",
     "the enumeration, in place of or besides the pattern; alone, words of these lengths"},
    {"with", 'w', true, "LETTERS", "answers that hold these letters (each as often as given)"},
    {"without", 'x', true, "LETTERS", "answers that hold none of these letters"},
    {"limit", 'n', true, "N", "at most N answers", kNothing, kLimitManual},
    {"sort", 0, true, "common",
     "the commonest words first, where the dictionary records how common its words are (the "
     "default one does)",
     kCommon, kSortManual},
    kHelp,
};

// Anagram's --limit and --sort carry no manual text, so the manual shows find's paragraphs for
// them; the long --pattern help wraps over several lines in --help.
constexpr OptionSpec kAnagramOptions[] = {
    kSearchDict,
    {"pattern", 'p', true, "PATTERN",
     "letters already known: each combination's letters, laid out in order, fit the pattern "
     "('find --help' says how patterns read); with spaces or an enumeration, every order of "
     "its words that fits, once (RED PLANET for (3,6)); a word of one letter is A or I, or the "
     "letter given there (T ......, ...... C); the dictionary's phrases of these letters that "
     "fit are answers too (OLD MAID for daimold and (3,4) or .......)",
     kNothing, kPatternManual},
    {"words", 0, false, "", "the single words that some of the letters make, longest first"},
    {"max-words", 'm', true, "N", "combinations of at most N words"},
    {"min-length", 'l', true, "N", "words of at least N letters (a lone A or I still allowed)"},
    {"contains", 'c', true, "WORD", "combinations that include WORD"},
    {"limit", 'n', true, "N", "stop after N combinations"},
    {"sort", 0, true, "common",
     "the likeliest combinations first: fewer words and commoner ones (each word's rank "
     "counts, and each word costs), where the dictionary records how common its words are "
     "(the default does)",
     kCommon},
    kHelp,
};

// Define's --help lists only these two, then the one example its table entry gives.
constexpr OptionSpec kDefineOptions[] = {kWordNet, kHelp};

// Its --dict and --pattern take their manual paragraphs from the entries find and anagram created;
// --help lists these in this order, --help last.
constexpr OptionSpec kSynonymsOptions[] = {
    {"pattern", 'p', true, "PATTERN",
     "letters known ('find --help' says how patterns read); spaces or an enumeration such as "
     "(2,1,4) match phrases"},
    {"limit", 'n', true, "N", "at most N words"},
    kExplain,
    {"dict", 'd', true, "FILE", "the dictionary whose commonness ranks order the words", kFile},
    kWordNet,
    kIndex,
    kAiksaurus,
    kGcideIndex,
    kHelp,
};

// The same options as synonyms takes, with help texts of its own; its --dict too merges with
// find's in the manual.
constexpr OptionSpec kSolveOptions[] = {
    {"pattern", 'p', true, "PATTERN",
     "letters known ('find --help' says how patterns read); an enumeration such as (4,5) for a "
     "cryptic clue's answer"},
    {"limit", 'n', true, "N", "at most N answers"},
    kExplain,
    {"dict", 'd', true, "FILE", "the dictionary (default: LETRLOOM.BDC beside letterloom-cli)",
     kFile},
    kWordNet,
    kIndex,
    kAiksaurus,
    kGcideIndex,
    kHelp,
};

// Index's --output is the first --output in the manual's main list (dict build's goes to its own
// section) and completes file names; --gcide's value name "[DIR]" shows in its label and gives the
// heading .BR \-\-gcide " \fI[DIR]\fR", with no completion.
constexpr OptionSpec kIndexOptions[] = {
    {"output", 'o', true, "FILE", "the index to write (replaced whole)", kFile},
    kWordNet,
    {"gcide", 0, false, "[DIR]", "GCIDE's dictd files (default: /usr/share/dictd)", kNothing,
     R"(Write the index of GCIDE from your installed copy of Debian's
.B dict\-gcide
package in
.I DIR
.RI ( /usr/share/dictd
by default) into
.I ~/.cache/letterloom/gcide\-clues.sqlite
(or the
.B \-\-output
file).)"},
    kHelp,
};

// dict build's: the output, then the options for word lists, those for a SCOWL tree, and those
// for either.
constexpr OptionSpec kBuildOptions[] = {
    {"output", 'o', true, "FILE",
     "the dictionary to write (replaced whole, or left as it was); a symbolic link is "
     "followed, anything but a file is refused",
     kFile, R"(The dictionary to write: replaced whole once it is complete, or left as it was.
A symbolic link is followed: the file it leads to is replaced, and the link stays.
A target that is not a regular file (a device such as
.IR /dev/null ,
a FIFO, a folder) or a link that leads nowhere is refused.)"},
    kHelp,
    {"fold-accents", 0, false, "",
     "fold accented letters as crosswords do (E for \xC3\x89, AE for \xC3\x86)", kNothing,
     R"(Fold accented letters as crosswords fold them (E for \(:E, AE for \(AE, SS for \(ss).)",
     "options for word lists"},
    {"drop-abbreviations", 0, false, "",
     "drop words written entirely in capitals (NATO, BBC), where the lists have lower-case "
     "words too (a list all in capitals stays)"},
    {"letters-only", 0, false, "", "keep only words of the letters A-Z and a-z"},
    {"drop-single-letters", 0, false, "", "drop words of one character"},
    {"drop-vowelless", 0, false, "",
     "drop words without A E I O U Y, but for real ones (CWM, NTH)"},
    {"upper", 0, false, "", "write words in capitals"},
    {"unique", 0, false, "", "drop repeated words"},
    {"sort", 0, false, "", "sort the words"},
    {"crossword", 0, false, "", "all of the above", kNothing,
     R"(All of the above.
Without categories to go by, an abbreviation is taken to be a word written entirely in
capitals, or one without a vowel.)"},
    {"scowl", 0, true, "DIR",
     "the English, American and British words, capitalised words and proper names of the tree "
     "(abbreviations kept apart, as below; no contractions, Roman numerals or jargon), cleaned "
     "as --crossword cleans, each with its commonness rank; the default dictionary is made so",
     kDirectory, "", "options for a SCOWL tree (the scowl package: /usr/share/dict/scowl)"},
    {"size", 0, true, "N", "words up to size level N (10 to 95; default 80)"},
    {"names-size", 0, true, "N", "capitalised words and names up to size level N (default 95)"},
    {"no-names", 0, false, "", "no capitalised words and names"},
    {"variants", 0, true, "N",
     "spelling variants: 0 none, 1 common, 2 (default) less common, 3 seldom used"},
    {"short-size", 0, true, "N",
     "short words and names, the staples of crossword fill (ALAI, EDE, OPRY), up to size "
     "level N (default 95)"},
    {"short-length", 0, true, "N", "of at most N letters (default 6)"},
    {"abbreviations-size", 0, true, "N",
     "abbreviations grids use (RSVP, TLC) up to size level N (0 none; default 95), kept with "
     "the phrases, ranked below every word; only solve lists them"},
    {"report", 0, false, "", "print on standard error how many words came from each list"},
    {"word-counts", 0, true, "FILE",
     "refine the commonness ranks with how often words occur in a corpus: 'WORD COUNT' a line "
     "(the default dictionary takes SUBTLEX-US's counts); a rank becomes the mean of the "
     "list's rank and 100 - 15 log10(COUNT + 1)",
     kFile, R"(Refine the commonness ranks with how often words occur in a corpus:
.I FILE
holds
.I "WORD COUNT"
a line (the case of a word does not matter; a line of anything else is skipped and counted in a
warning). A ranked word's rank becomes the mean of its rank and 100 \- 15 log10(COUNT + 1), so
that a word met a million times ranks 10 and one met once 95; a word the corpus lacks counts as
ten levels rarer than its rank. Words of a list without ranks take their ranks from their counts
alone.)",
     "options for word lists and SCOWL trees alike"},
    {"wordnet-phrases", 0, true, "DIR",
     "add WordNet's multi-word entries (OLD MAID, T SHIRT) from the database in DIR "
     "(/usr/share/wordnet), without Latin taxonomic names, in a block of their own that find "
     "and anagram search and the program's letter boxes never see; a word WordNet has an entry "
     "for ranks ten levels commoner (a definition leads to it)",
     kDirectory, R"(Add the multi\-word entries of the WordNet database in
.I DIR
.RI ( /usr/share/wordnet ,
package
.BR wordnet\-base ):
OLD MAID, AT A LOSS, T SHIRT (a hyphen is a break), in capitals with single spaces, without
Latin taxonomic names (HALIAEETUS PELAGICUS, GENUS HALIAEETUS). They are kept in a block after
the words that
.B find
and
.B anagram
search and Letterloom's letter boxes never see: a phrase among the words would fit the boxes
as though its spaces were letters.
A phrase ranks by the mean of its words' ranks, five levels rarer, or five commoner when
WordNet's tagged texts hold it; a word WordNet has an entry for ranks ten levels commoner, as a
definition leads to it.
Letterloom's own dictionary holds about 57,000 phrases.)"},
    {"allow-empty", 0, false, "", "write a dictionary even when no word is left"},
};

// What dict and its dump and stats take.
constexpr OptionSpec kHelpOnly[] = {kHelp};

// The first line of the tool's --help, followed by the list of commands and then "options:".
constexpr std::string_view kToolUsage = "usage: letterloom-cli COMMAND [ARGS]\n";
// Ends the tool's --help, after its options.
constexpr std::string_view kToolExamples =
    "Run 'letterloom-cli COMMAND --help' for the arguments of one command.\n"
    "Exit status: 0 found, 1 nothing found, 2 trouble.\n";

// Starts find's --help; its options follow, then kFindExamples. Usage texts are written as they
// stand, not wrapped.
constexpr std::string_view kFindUsage =
    "usage: letterloom-cli find PATTERN [options]\n"
    "       letterloom-cli find [options] < queries   (or PATTERN '-': one query a line)\n"
    "\n"
    "Lists every word of the dictionary that fits the pattern, sorted as the results dialog\n"
    "sorts them. Letters match as capitals, accents folded. In the pattern:\n"
    "  ? . _    one letter               *       any run of letters, none included\n"
    "  [AEI]    one of these letters     [^E]    any letter but these\n"
    "  @        a vowel (A E I O U)      #       a consonant\n"
    "  a space or /   between the words of a multi-word answer; each word is matched by a\n"
    "           dictionary word (or the whole answer by an entry with spaces); a word of one\n"
    "           letter is A or I, or the letter given there (T SHIRT, ...... C); the\n"
    "           dictionary's phrases with those breaks come first (OLD M... OLD MAID)\n"
    "  (3,4)    at the end, or alone: the enumeration, the lengths of the words\n"
    "A pattern without breaks also lists the phrases whose letters fit it, spaces not\n"
    "counted, printed with their spaces (....... AT A LOSS, OLD MAID); an enumeration of\n"
    "one word, (7), lists none.\n"
    "Anything else is an error. Exits with 0 when something fits, 1 when nothing does, 2 on\n"
    "trouble.\n";
// Each example line is a command followed, in a second column, by what it gives or does.
constexpr std::string_view kFindExamples =
    "examples:\n"
    "  letterloom-cli find 'C?T'              CAT COT CUT\n"
    "  letterloom-cli find 'C*T' --with Z     words from C to T holding a Z\n"
    "  letterloom-cli find '#@#@#'            consonant, vowel, consonant, vowel, consonant\n"
    "  letterloom-cli find 'B... .A..'       two words: B first, A second in the second\n"
    "  letterloom-cli find --enum 4,5 --with QZ -n 10\n";

// Anagram's usage, options and examples make its --help in that order.
constexpr std::string_view kAnagramUsage =
    "usage: letterloom-cli anagram LETTERS [options]\n"
    "       letterloom-cli anagram [options] < queries   (or LETTERS '-': one a line)\n"
    "\n"
    "Lists every combination of dictionary words that uses exactly the given letters, sorted\n"
    "as the results dialog sorts them, one a line. A word may be used more than once, and a\n"
    "single A or I left over counts as a word. Letters match as capitals, accents folded;\n"
    "spaces, hyphens and apostrophes in LETTERS are ignored. Exits with 0 when there is a\n"
    "combination, 1 when there is none, 2 on trouble.\n";
// Written at the end of anagram's --help, after the blank line HelpText puts before any examples.
constexpr std::string_view kAnagramExamples =
    "examples:\n"
    "  letterloom-cli anagram crosswords -m 2\n"
    "  letterloom-cli anagram 'dirty room' --pattern '(9)'      DORMITORY\n"
    "  letterloom-cli anagram listen --pattern '.I....'         SILENT TINSEL\n"
    "  letterloom-cli anagram scrabble --words -n 5\n";

// Define has no examples constant: its one example is written straight into its table entry.
constexpr std::string_view kDefineUsage =
    "usage: letterloom-cli define WORD... [options]\n"
    "\n"
    "Prints WordNet's definitions of a word or phrase (the words given make one phrase), each\n"
    "with its part of speech, its examples and the other words of the same sense. Case,\n"
    "accents, hyphens and inflections do not matter: 'at-a-loss', 'Cats', 'ran'. Exits with 0\n"
    "when WordNet has an entry, 1 when it has none, 2 on trouble.\n";

// Like every usage text, written line by line at its own width, since HelpText does not wrap it.
constexpr std::string_view kSynonymsUsage =
    "usage: letterloom-cli synonyms CLUE... [options]\n"
    "       letterloom-cli synonyms [options] < clues   (or CLUE '-': one clue a line)\n"
    "\n"
    "Prints the words and phrases most likely to answer a definition clue of up to a dozen\n"
    "words, one a line, the likeliest first: when the clue is a WordNet entry (spaced or\n"
    "joined as you like: 'hoar frost'), its synonyms, similar words, kinds of it down to\n"
    "three levels (fish: TUNA, CARP), broader terms, derived forms, the words of its own\n"
    "definitions (Methods: WAYS) and, worth less, words two steps away (other kinds of what it\n"
    "is a kind of); and the entries whose definitions use the clue's words or its synonyms\n"
    "(Seed covering: ARIL; German river: ELBE). Answers take the clue's form (Kilns: OASTS;\n"
    "Glimpsed: SEEN; Turns tail: RUNS AWAY).\n"
    "A clue with one ___ blank gets the words that fill it in a phrase (Old ___: MAID). Other\n"
    "punctuation, quotes and possessives are passed over. Latin taxonomic names, the clue and\n"
    "the lemmas of its words are left out. With a pattern of the letters known, only those\n"
    "that fit: without breaks a phrase's spaces are not counted (OLDMAID), with an enumeration\n"
    "its breaks must agree. Several clues on standard input get their answers separated by a\n"
    "blank line. Exits as find does.\n";
// The double quotes are escaped for C++, so the third example shows "Seed covering" in quotes.
constexpr std::string_view kSynonymsExamples =
    "examples:\n"
    "  letterloom-cli synonyms feline --pattern C?T\n"
    "  letterloom-cli synonyms puzzled --pattern '(2,1,4)'\n"
    "  letterloom-cli synonyms \"Seed covering\" --pattern ???? --explain\n";

// The second usage line's '-' reads a pattern, a tab and a clue on each line, as the text says;
// the third example below feeds one such line through printf.
constexpr std::string_view kSolveUsage =
    "usage: letterloom-cli solve CLUE... [options]\n"
    "       letterloom-cli solve - [options] < lines   (PATTERN, a tab, CLUE on each line)\n"
    "\n"
    "Prints the likeliest answers to a crossword clue, one a line, the likeliest first: what\n"
    "the clue suggests (as 'synonyms' finds it: related words, kinds of it, the entries whose\n"
    "definitions use its words, the rest of a phrase around a ___ blank) ranked together with\n"
    "every word and phrase of the dictionary that fits the pattern, commonness deciding where\n"
    "the clue says nothing. With a pattern, no word that fits is missing from the list. A\n"
    "cryptic clue's definition stands at one end: the first and last one to four words are\n"
    "tried as definitions, and a run of its words with the answer's letters rearranged (an\n"
    "anagram) or holding the answer across its words (a hidden word) counts for an answer,\n"
    "and so does an answer built of pieces its other words give (a charade: GALL + OP).\n"
    "With '-', each line of standard input is a pattern, a tab and a clue (a line without a\n"
    "tab is a clue alone); each list is followed by one blank line, an empty one too. Exits\n"
    "with 0 when something is found, 1 when nothing is, 2 on trouble.\n";
// The \\t and \\n here are a backslash and a letter each in the text, so the example shows
// printf's own escapes.
constexpr std::string_view kSolveExamples =
    "examples:\n"
    "  letterloom-cli solve 'Wading bird' --pattern 'C?A?E'\n"
    "  letterloom-cli solve 'Quiet listen' --pattern '(6)' --explain\n"
    "  printf '?????\\tSeed covering\\n' | letterloom-cli solve -\n";

// Index has no examples: its table entry gives an empty string, so HelpText adds nothing after the
// options.
constexpr std::string_view kIndexUsage =
    "usage: letterloom-cli index -o FILE [--wordnet DIR]\n"
    "       letterloom-cli index --gcide [DIR] [-o FILE]\n"
    "\n"
    "Writes the clue index that 'synonyms' searches for the entries whose definitions use a\n"
    "clue's words: an SQLite full-text database of WordNet's definitions, examples and related\n"
    "words, with its Latin taxonomic names. The build makes letterloom-clues.sqlite so.\n"
    "With --gcide, writes the index of a second reverse dictionary from your installed copy of\n"
    "GCIDE, the Webster 1913 text ('sudo apt install dict-gcide'), into your cache\n"
    "(~/.cache/letterloom/gcide-clues.sqlite), where solve and synonyms read it; its data is\n"
    "GPL, so Letterloom never ships it.\n";

// The dict command's own --help; its only option is --help, and its subcommands, left out of the
// tool's command list for want of a summary, are named here instead.
constexpr std::string_view kDictUsage =
    "usage: letterloom-cli dict build WORDLIST... -o FILE [options]\n"
    "       letterloom-cli dict build --scowl DIR -o FILE [options]\n"
    "       letterloom-cli dict dump FILE\n"
    "       letterloom-cli dict stats FILE\n"
    "\n"
    "Build, list and summarise Letterloom dictionary files (LETRLOOM.BDC).\n"
    "Run 'letterloom-cli dict SUBCOMMAND --help' for the options of one subcommand.\n";

// Starts dict build's --help; its options then follow in groups under their headings, with no
// examples after them.
constexpr std::string_view kBuildUsage =
    "usage: letterloom-cli dict build WORDLIST... -o FILE [options]\n"
    "       letterloom-cli dict build --scowl DIR -o FILE [options]\n"
    "\n"
    "Writes a dictionary from plain word lists, one word a line ('-' reads standard input),\n"
    "UTF-8 (a byte-order mark is dropped) or else Windows-1252. Words are stored in\n"
    "Windows-1252; a character it lacks is written as '?' and counted in a warning. Without\n"
    "options every line becomes one entry, as given and in the given order. A line\n"
    "'WORD;SCORE', as in the scored lists crossword constructors use, gives the word a\n"
    "commonness rank from its score (the higher the commoner) for 'find --sort common'.\n";

// The backslashes are doubled for C++, so --help shows \xHH and \\.
constexpr std::string_view kDumpUsage =
    "usage: letterloom-cli dict dump FILE\n"
    "\n"
    "Prints the words of a dictionary one a line, in file order, in UTF-8. A byte that would\n"
    "act on a terminal (a control character, DEL, or one the character set leaves undefined)\n"
    "is shown as \\xHH and a backslash as \\\\.\n";

// Stats has only --help and no examples.
constexpr std::string_view kStatsUsage =
    "usage: letterloom-cli dict stats FILE\n"
    "\n"
    "Prints the number of words in a dictionary, how many there are of each length and, when\n"
    "the dictionary records how common its words are, of each rank.\n";

// Each entry holds a name, a summary, a usage, an options array, examples and whether its operands
// complete as files. Order matters: the tool's own entry first makes --help and --version list
// without commands, the manual lists each option's commands in this order, and the tool's --help
// lists the commands that have a summary in it. The three dict subcommands mark their operands as
// files, so the completion sets files=1 for them, and their empty summaries keep them out of the
// tool's list.
constexpr CommandSpec kCommands[] = {
    {"", "", kToolUsage, kToolOptions, kToolExamples},
    {"find", "list the words that fit a pattern of known letters (C?T)", kFindUsage, kFindOptions,
     kFindExamples},
    {"anagram", "list the combinations of words that use exactly the given letters", kAnagramUsage,
     kAnagramOptions, kAnagramExamples},
    {"define", "the definitions of a word or phrase (WordNet)", kDefineUsage, kDefineOptions,
     "example:\n  letterloom-cli define feline\n"},
    {"synonyms", "the likeliest answers to a definition clue, filtered by the letters known",
     kSynonymsUsage, kSynonymsOptions, kSynonymsExamples},
    {"solve", "the likeliest answers to a crossword clue, ranked with every word that fits",
     kSolveUsage, kSolveOptions, kSolveExamples},
    {"index", "build the clue index that synonyms and solve search", kIndexUsage, kIndexOptions,
     ""},
    {"dict", "build, dump and summarise dictionary files", kDictUsage, kHelpOnly, ""},
    {"dict build", "", kBuildUsage, kBuildOptions, "", true},
    {"dict dump", "", kDumpUsage, kHelpOnly, "", true},
    {"dict stats", "", kStatsUsage, kHelpOnly, "", true},
};

} // namespace

// The whole table as a span over a static array, valid for the program's whole run.
std::span<const CommandSpec> Commands() {
    return kCommands;
}

const CommandSpec& CommandNamed(std::string_view name) {
    // A linear search for an exact name: "" is the tool itself, and a subcommand needs its space,
    // as in "dict build".
    const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [name](const CommandSpec& c) { return c.name == name; });
    if (found == std::end(kCommands)) {
        // A name not in the table throws std::logic_error naming it, so a caller never gets an
        // entry that isn't there.
        throw std::logic_error("no command " + std::string(name) + " in the table");
    }
    // A reference into the static array, valid for the program's whole run.
    return *found;
}
