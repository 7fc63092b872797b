#include "framework/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

BOOL AfxSetClipboardText(const CString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return FALSE;
    }
    clipboard->setText(QString::fromLatin1(text));
    return TRUE;
}
