#include "framework/message_box.h"

#include "framework/application_seam.h"
#include "framework/dialog_template.h"
#include "framework/wnd.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::Warning;
    }
}

} // namespace

int AfxMessageBox(const CString& text, UINT type) {
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr && AfxGetMainWnd() != nullptr) {
        parent = AfxGetMainWnd()->widget();
    }
    QMessageBox box(IconOf(type), QString::fromLatin1(AfxGetAppName()), QString::fromLatin1(text),
                    QMessageBox::Ok, parent);
    // One process holds every window here, so a system-modal box is an application-modal one.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // The owner becomes the active window again, its focus where it was or where the caller
    // puts it next.
    if (parent != nullptr) {
        parent->activateWindow();
    }
    return IDOK;
}

int AfxMessageBox(UINT stringId, UINT type) {
    return AfxMessageBox(CString(FindString(static_cast<int>(stringId))), type);
}
