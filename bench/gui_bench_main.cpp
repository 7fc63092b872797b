// Runs the dialog benchmarks inside the main dialog's modal loop, offscreen unless a display is
// chosen.

#include "app/solver_app.h"
#include "bench_dialog.h"
#include "framework/win_app.h"
#include "res/resource.h"

#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Set in main before the modal loop starts; BenchDialog dereferences it unchecked.
BenchSolverDlg* g_dialog = nullptr;

} // namespace

void BenchSolverDlg::TypeInto(const std::string& boxes) {
    GetDlgItem(IDC_LETTER_COUNT)->SetWindowText(std::to_string(boxes.size()));
    UpdateData(TRUE);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The box ids are taken as consecutive: character i goes to IDC_LETTER1 + i.
        GetDlgItem(IDC_LETTER1 + static_cast<int>(i))->SetWindowText(std::string(1, boxes[i]));
    }
}

BenchSolverDlg& BenchDialog() {
    return *g_dialog;
}

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    FrameworkApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSolverDlg dialog;
    theApp.m_pMainWnd = &dialog;
    g_dialog = &dialog;
    // The zero-delay timer fires only once DoModal's loop is running; EndDialog then lets DoModal
    // return.
    QTimer::singleShot(0, [&dialog] {
        benchmark::RunSpecifiedBenchmarks();
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    benchmark::Shutdown();
    return 0;
}
