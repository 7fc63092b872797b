#pragma once

// The system's sizes of icons, cursors and edges, as a window or an icon asks for them.

inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXCURSOR = 13;
inline constexpr int SM_CYCURSOR = 14;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
// Icons are 32 pixels, cursors 32 unless the system says otherwise, edges 2.
int GetSystemMetrics(int index);
// Tests stand in for a system with other metrics; a value of 0 restores the system's own.
void AfxSetSystemMetricForTesting(int index, int value);
