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

CString AfxGetClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return {};
    }
    return clipboard->text().toLatin1().toStdString();
}
