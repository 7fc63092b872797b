// Damaged dictionaries through the whole program start, each file as LETRLOOM.BDC beside the
// executable: the decoder's fuzz corpus and every truncation of a sound file. Each gives either
// the words it holds or the right message, and the dialog opens and stays usable.

#include "base/exceptions.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_writer.h"
#include "framework/dialog_window.h"
#include "stress_fixture.h"
#include "stress_support.h"
#include "testable_solver_dlg.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The damaged files to try: the fuzzer's seeds, what it has found (long form), and every
// truncation of a sound dictionary that mixes the narrow and the wide layout.
std::vector<std::pair<std::string, std::string>> DamagedFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<fs::path> folders = {LETTERLOOM_FUZZ_SEEDS};
    if (LongForm()) {
        // What the fuzzer found, in this build or the sanitizer build beside it.
        folders.emplace_back(LETTERLOOM_FUZZ_CORPUS);
        folders.emplace_back(LETTERLOOM_SANITIZER_FUZZ_CORPUS);
    }
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            files.emplace_back(entry.path().filename().string(), Contents(entry.path()));
        }
    }
    const std::string sound = EncodeWordList({"CAT", "DOG", std::string(300, 'W'), "LOOM"});
    for (std::size_t length = 0; length < sound.size(); length += LongForm() ? 1 : 7) {
        files.emplace_back("first " + std::to_string(length) + " bytes", sound.substr(0, length));
    }
    return files;
}

class DamagedDictionaryTest : public StressTest {
protected:
    void SetUp() override {
        StressTest::SetUp();
        m_folder = fs::temp_directory_path() / ("letterloom-damaged-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        AfxSetModuleFileNameForTesting((m_folder / "Letterloom").string());
    }
    void TearDown() override {
        fs::remove_all(m_folder);
        StressTest::TearDown();
    }

    fs::path m_folder;
};

TEST_F(DamagedDictionaryTest, EveryFileGivesItsWordsOrItsMessage) {
    int loaded = 0;
    int reported = 0;
    const auto files = DamagedFiles();
    for (const auto& damaged : files) {
        const std::string& name = damaged.first;
        const std::string& bytes = damaged.second;
        const fs::path file = m_folder / "LETRLOOM.BDC";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        // What the decoder makes of it, read on its own.
        WordList expectedWords;
        std::string expectedMessage;
        try {
            ReadDictionaryFile(file, expectedWords);
        } catch (const CException& failure) {
            expectedMessage = failure.GetErrorMessage();
        }
        // A read that ends well but gives no words is told as well, after the link is made.
        const bool readToTheEnd = expectedMessage.empty();
        if (readToTheEnd && expectedWords.empty()) {
            expectedMessage = "The word list " + file.string() +
                              " holds no words, so every search will find nothing.";
        }

        TestableSolverDlg dialog;
        theApp.m_pMainWnd = &dialog;
        // A message box nobody expects keeps the dialog from becoming active, which fails the run.
        const auto message = expectedMessage.empty() ? nullptr : AnswerNextMessageBox();
        RunDialog(dialog, [&] {
            if (message == nullptr) {
                ++loaded;
            } else {
                ASSERT_TRUE(WaitFor([&] { return message->has_value(); })) << name;
                EXPECT_EQ((*message)->text.toStdString(), expectedMessage) << name;
                EXPECT_EQ((*message)->title, "Letterloom") << name;
                ++reported;
            }
            EXPECT_EQ(dialog.m_words, expectedWords) << name;
            EXPECT_EQ(dialog.m_wordCount, expectedWords.size()) << name;
            EXPECT_EQ(dialog.window()->createdWindows.size(), readToTheEnd ? 1U : 0U)
                << name << ": the thesaurus link only after a whole read";
            // Still usable: the boxes open and take letters.
            QTest::mouseClick(ItemWidget(dialog, IDC_SHOW_LETTERS), Qt::LeftButton);
            QTest::keyClick(dialog.widget()->focusWidget(), Qt::Key_Q);
            EXPECT_EQ(dialog.GetDlgItem(IDC_LETTER1)->GetWindowText(), "Q") << name;
        });
        theApp.m_pMainWnd = nullptr;
    }
    PrintFigure(std::to_string(files.size()) +
                " damaged dictionaries started: " + std::to_string(loaded) + " loaded, " +
                std::to_string(reported) + " reported with their message");
}

} // namespace
