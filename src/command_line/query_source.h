#pragma once

// The queries a command answers: its operands, or the lines of standard input.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest query a search takes, in bytes: longer lines are refused (no answer is so long).
inline constexpr std::size_t kMaxQueryLength = 1000;

// The queries of a search: each operand, or one a line from standard input when the operand is
// '-' or when there is none and standard input is not a terminal, read as the lines arrive. With
// allowEmpty (an enumeration given as an option), no operand is one empty query.
class QuerySource {
public:
    QuerySource(const std::vector<std::string_view>& operands, bool allowEmpty);
    // The next query; false when there is none left. A line longer than kMaxQueryLength is
    // passed over up to its end and given as too long.
    bool Next(std::string& query, bool& tooLong);

private:
    bool ReadLine(std::string& line, bool& tooLong);

    std::vector<std::string_view> m_operands;
    std::size_t m_next = 0;
    bool m_fromInput = false;
};
