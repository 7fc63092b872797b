// Inputs far beyond the default: a dictionary of millions of words, generated here, loads and is
// searched; an anagram search with hundreds of thousands of results opens its results dialog.
// Memory stays within twice the data the program holds.

#include "dictionary/dictionary_writer.h"
#include "search/anagram_search.h"
#include "search/word_finder.h"
#include "stress_fixture.h"
#include "stress_support.h"
#include "testable_solver_dlg.h"

#include <QElapsedTimer>
#include <QListView>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The rise in resident bytes between two readings, or zero when memory fell. For example, before
// 500 and after 400 gives 0 rather than a wrapped unsigned value.
std::size_t Growth(std::size_t before, std::size_t after) {
    return after > before ? after - before : 0;
}

// The bytes a list of strings holds: each string, and what a longer one keeps on the heap in the
// allocator's chunk (its size and eight bytes of header, rounded up to 16, at least 32).
std::size_t BytesHeld(const WordList& strings) {
    // Every slot the vector has reserved counts, not just those in use, because reserved slots
    // take memory too.
    std::size_t bytes = strings.capacity() * sizeof(CString);
    for (const CString& text : strings) {
        if (text.capacity() > 15) {
            // For example, a capacity of 20 gives (20 + 1 + 8 + 15) / 16 * 16 = 32, and a capacity
            // of 40 gives 64. A capacity of 16 would give 32 anyway, which is the floor.
            bytes += std::max<std::size_t>(32, (text.capacity() + 1 + 8 + 15) / 16 * 16);
        }
    }
    return bytes;
}

// The fixed seed makes every run generate the same list: words of 3 to 15 letters from A to Z.
// Duplicates may occur and are kept.
WordList RandomWords(std::size_t count) {
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> length(3, 15);
    std::uniform_int_distribution<int> letter('A', 'Z');
    WordList words(count);
    for (CString& word : words) {
        word.resize(static_cast<std::size_t>(length(random)));
        for (char& c : word) {
            c = static_cast<char>(letter(random));
        }
    }
    return words;
}

class HugeInputTest : public StressTest {
protected:
    // Only the first test sets m_folder. The second leaves it empty, so there is nothing to
    // remove.
    void TearDown() override {
        if (!m_folder.empty()) {
            fs::remove_all(m_folder);
        }
        StressTest::TearDown();
    }

    fs::path m_folder;
};

TEST_F(HugeInputTest, MillionsOfWordsLoadAndAreSearched) {
    const std::size_t count = LongForm() ? 2'000'000 : 200'000;
    m_folder = fs::temp_directory_path() / ("letterloom-huge-" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
    const WordList words = RandomWords(count);
    std::ofstream(m_folder / "LETRLOOM.BDC", std::ios::binary) << EncodeWordList(words);
    // The expected results come straight from the generated list, before the dialog has loaded it,
    // so the dialog's search is checked against a separate run.
    const QStringList expected =
        Shown(FindMatchingWords(words, QueryPattern::FromLetterBoxes("Q  Z")));

    // What the open dialog takes without a dictionary, from a start in an empty folder.
    AfxSetModuleFileNameForTesting((m_folder / "empty" / "Letterloom").string());
    // The baseline comes from a dialog started in a folder with no dictionary. Its message box
    // must be answered, or the dialog never becomes active.
    std::size_t before = 0;
    {
        TestableSolverDlg empty;
        theApp.m_pMainWnd = &empty;
        const auto told = AnswerNextMessageBox(); // the missing word list
        RunDialog(empty, [&] {
            // Memory is read only once the message has been answered.
            EXPECT_TRUE(WaitFor([&] { return told->has_value(); }));
            before = ResidentBytes();
        });
    }

    AfxSetModuleFileNameForTesting((m_folder / "Letterloom").string());
    // The clock covers constructing the dialog and loading the file, up to the moment the callback
    // runs.
    QElapsedTimer clock;
    clock.start();
    TestableSolverDlg dialog;
    theApp.m_pMainWnd = &dialog;
    RunDialog(dialog, [&] {
        const qint64 opened = clock.elapsed();
        // A wrong count stops the test here, before the list comparison and the memory figures.
        ASSERT_EQ(dialog.m_wordCount, count);
        EXPECT_EQ(dialog.m_words, words);
        const std::size_t loaded = ResidentBytes();
        const std::size_t held = BytesHeld(dialog.m_words);

        // Four boxes, typed "q", space, space, "z": the blank middle boxes match the "Q  Z"
        // pattern that gave the expected results.
        dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText("4");
        QTest::mouseClick(ItemWidget(dialog, IDC_SHOW_LETTERS), Qt::LeftButton);
        for (const char letter : std::string("q  z")) {
            QTest::keyClick(dialog.widget()->focusWidget(), letter);
        }
        // This is set up before the click, because the results dialog opens inside the click and
        // is answered there.
        auto seen = AnswerNextResultsDialog();
        clock.restart();
        QTest::mouseClick(ItemWidget(dialog, IDC_LIST_WORDS), Qt::LeftButton);
        // This time covers both the search and the opening of the results dialog.
        const qint64 searched = clock.elapsed();
        ASSERT_TRUE(seen->has_value());
        EXPECT_EQ((*seen)->items, expected);

        PrintFigure(std::to_string(count) + " generated words: dialog open with them in " +
                    std::to_string(opened) + " ms, Q??Z found " + std::to_string(expected.size()) +
                    " in " + std::to_string(searched) + " ms; resident " +
                    Megabytes(Growth(before, loaded)) + " above the dialog's own for " +
                    Megabytes(held) + " of words held" + MemoryNote());
        // The bound is checked only where resident memory can be measured. The figure above is
        // printed either way.
        if (MemoryIsMeasurable()) {
            EXPECT_LE(Growth(before, loaded), 2 * held);
        }
    });
}

TEST_F(HugeInputTest, HundredsOfThousandsOfResultsOpenTheResultsDialog) {
    // 407,200 and 122,932 results over the pinned list.
    const std::string letters = LongForm() ? "TEARSONIONSLATE" : "ORIENTALSTARES";
    Run([&] {
        UseWords(PinnedWords());
        TypeInto(1, letters);
        // This is read after the letters are typed and before List is clicked, so the growth
        // covers the search and its results.
        const std::size_t before = ResidentBytes();
        std::size_t whileShown = 0;
        std::size_t held = 0;
        std::size_t shownRows = 0;
        // This runs while the results dialog is open: it reads memory, the found count and the
        // rows the list shows, then closes the dialog so that Click returns.
        auto seen = OnNextDialog("Words Found", [&](CDialog& results) {
            whileShown = ResidentBytes();
            held = static_cast<std::size_t>(m_dialog.m_foundCount);
            auto* list = qobject_cast<QListView*>(ItemWidget(results, IDC_WORD_LIST));
            shownRows = static_cast<std::size_t>(list->model()->rowCount());
            results.EndDialog(IDOK);
        });
        QElapsedTimer clock;
        clock.start();
        Click(IDC_LIST_WORDS);
        const qint64 elapsed = clock.elapsed();
        // Fails if the results dialog never opened, in which case the readings above would still
        // be zero.
        ASSERT_TRUE(*seen);
        const std::size_t afterClose = ResidentBytes();
        // The search is repeated here, outside the dialog, to check the count and the rows against
        // it.
        const WordList results = FindAnagrams(m_dialog.m_words, letters);
        EXPECT_EQ(held, results.size());
        EXPECT_EQ(shownRows, results.size());
        const std::size_t resultBytes = BytesHeld(results);
        PrintFigure(letters + ": " + std::to_string(results.size()) + " results listed in " +
                    std::to_string(elapsed) + " ms, search and results dialog; resident grew " +
                    Megabytes(Growth(before, whileShown)) + " for " + Megabytes(resultBytes) +
                    " of results held" + MemoryNote());
        if (MemoryIsMeasurable()) {
            // While the dialog is open, growth may be at most twice the bytes the results hold.
            EXPECT_LE(Growth(before, whileShown), 2 * resultBytes);
            // Once the dialog has closed, what the results held is given back.
            EXPECT_LE(Growth(before, afterClose), resultBytes / 4)
                << Megabytes(Growth(before, afterClose)) << " kept after the dialog closed";
        }
        // After the results dialog closes, the main dialog must be idle again.
        ExpectIdle();
    });
}

} // namespace
