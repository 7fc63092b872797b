/*
 * Loads a string resource and replaces only its first %1 with the value; text without %1 is
 * returned unchanged. ProblemText passes in the problem's message.
 */
#include "ui/problem_text.h"

#include "framework/dialog_template.h"

CString ResourceText(int textId, const CString& value) {
    CString text(AfxLoadString(textId));
    if (const std::size_t at = text.find("%1"); at != CString::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

CString ProblemText(int textId, const Problem& problem) {
    return ResourceText(textId, problem.message);
}
