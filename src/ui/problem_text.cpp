#include "ui/problem_text.h"

#include "framework/dialog_template.h"

CString ProblemText(int textId, const Problem& problem) {
    CString text(AfxLoadString(textId));
    if (const std::size_t at = text.find("%1"); at != CString::npos) {
        text.replace(at, 2, problem.message);
    }
    return text;
}
