/*
 * Answers metric queries from a table of test overrides first, then from fixed sizes. An index
 * with neither an override nor a fixed size gives 0.
 */
#include "framework/system_metrics.h"

#include <array>
#include <cstddef>

namespace {

std::array<int, 64> g_metricOverrides{};

} // namespace

void AfxSetSystemMetricForTesting(int index, int value) {
    // at() throws std::out_of_range for an index outside 0 to 63.
    g_metricOverrides.at(static_cast<std::size_t>(index)) = value;
}

int GetSystemMetrics(int index) {
    if (index >= 0 && index < static_cast<int>(g_metricOverrides.size()) &&
        g_metricOverrides[static_cast<std::size_t>(index)] != 0) {
        return g_metricOverrides[static_cast<std::size_t>(index)];
    }
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    default:
        return 0;
    }
}
