#pragma once

// The walk hooks (walk_hooks.h) of a run that someone watches: each result handed to the
// results at once, and the steps of the words a walk examines or passes over, and of the results
// it finds, reported to the view together: before the view next dispatches a message, and at
// least every 256 words examined or results found. Nothing can see the view in between (what is
// painted is a few microseconds old), and the bar, the dots and the counter come out as if each
// word and result had been reported at once. Inline, so that a walk of a hundred thousand words
// pays for what the steps do and not for calls.

#include <concepts>
#include <cstddef>
#include <string>

// What a run shows its steps on.
template <typename View>
concept RunView = requires(View& view, const View& seen, int count, std::size_t words) {
    // The word boundary: the view's messages dispatched, the function called before the first
    // is; false when the run is to stop before this word.
    {
        view.WordBoundary([] {})
        } -> std::same_as<bool>;
    view.HitStep(count);         // that many results more
    view.ProgressStep(count);    // the last top-level word passed over
    view.AdvanceActivity(words); // that many words more
    { seen.CancelRequested() } -> std::same_as<bool>;
};

template <typename View, typename Results>
requires RunView<View>
class SearchRun {
public:
    SearchRun(View& view, Results& results) : m_view(view), m_results(results) {}

    bool BeforeWord() {
        return m_view.WordBoundary([this] { ReportPending(); });
    }
    void OnResult(const std::string& result) {
        m_results.AddWord(result);
        if (++m_hits == kMostPending) {
            ReportPending();
        }
    }
    void AfterWord(bool topLevel, std::size_t index) {
        SkipWords(topLevel, index, 1);
        if (++m_examined == kMostPending) {
            ReportPending();
        }
    }
    void SkipWords(bool topLevel, std::size_t lastIndex, std::size_t count) {
        m_passedOver += count;
        if (topLevel) {
            m_lastTopLevel = static_cast<int>(lastIndex);
        }
    }
    [[nodiscard]] bool Stopped() const { return m_view.CancelRequested(); }

    // The steps still owed: also at the end of the walk.
    void ReportPending() {
        if (m_passedOver != 0) {
            if (m_lastTopLevel >= 0) {
                m_view.ProgressStep(m_lastTopLevel);
            }
            m_view.AdvanceActivity(m_passedOver);
        }
        if (m_hits != 0) {
            m_view.HitStep(m_hits);
        }
        m_passedOver = 0;
        m_examined = 0;
        m_hits = 0;
        m_lastTopLevel = -1;
    }

private:
    // The most words examined, or results found, whose steps wait to be reported together (with
    // those of any number of words passed over).
    static constexpr int kMostPending = 256;

    View& m_view;
    Results& m_results;
    std::size_t m_passedOver = 0;
    int m_examined = 0;      // of the words passed over
    int m_hits = 0;          // results not yet counted on screen
    int m_lastTopLevel = -1; // the last top-level word passed over, or -1
};
