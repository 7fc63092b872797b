/*
 * Hands out queries one at a time, either from the operands, kept as views that must outlive the
 * source, or from standard input, read a byte at a time as the lines arrive.
 */
#include "command_line/query_source.h"

#include <cstdio>
#include <unistd.h>

QuerySource::QuerySource(const std::vector<std::string_view>& operands, bool allowEmpty)
    : m_operands(operands) {
    // Only a lone "-" switches to input; among other operands "-" is an ordinary query. With no
    // operands, no allowEmpty and a terminal on standard input, nothing is read and Next returns
    // false at once.
    m_fromInput = (operands.size() == 1 && operands[0] == "-") ||
                  (operands.empty() && !allowEmpty && ::isatty(STDIN_FILENO) == 0);
    if (!m_fromInput && operands.empty() && allowEmpty) {
        m_operands.emplace_back();
    }
}

bool QuerySource::ReadLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (int c = std::getc(stdin); c != EOF; c = std::getc(stdin)) {
        any = true;
        if (c == '\n') {
            return true;
        }
        // Keeping one byte past the limit lets an overlong line show by its size while the rest is
        // read and dropped; a line of 1000 bytes plus CR LF still fits, since the CR is stored as
        // byte 1001 and removed in Next.
        if (line.size() < kMaxQueryLength + 1) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    // A last line without a newline still counts; the result is false only when input ended before
    // any byte.
    return any;
}

bool QuerySource::Next(std::string& query, bool& tooLong) {
    tooLong = false;
    if (!m_fromInput) {
        if (m_next == m_operands.size()) {
            return false;
        }
        query.assign(m_operands[m_next++]);
        tooLong = query.size() > kMaxQueryLength;
        return true;
    }
    while (ReadLine(query, tooLong)) {
        if (query.ends_with('\r')) {
            query.pop_back();
        }
        tooLong = tooLong || query.size() > kMaxQueryLength;
        // Blank lines, including ones holding only a CR, are skipped.
        if (!query.empty()) {
            return true;
        }
    }
    return false;
}
