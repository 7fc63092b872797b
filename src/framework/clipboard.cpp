#include "framework/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <limits>

namespace {

bool IsAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

BOOL AfxSetClipboardText(const CString& text) {
    return AfxSetClipboardText(text.size(),
                               [&text](char* out) { std::copy(text.begin(), text.end(), out); });
}

BOOL AfxSetClipboardText(std::size_t size, const std::function<void(char*)>& write) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr ||
        size > static_cast<std::size_t>(std::numeric_limits<qsizetype>::max())) {
        return FALSE;
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    write(bytes.data());
    if (!IsAscii(bytes)) {
        bytes = QString::fromLatin1(bytes).toUtf8();
    }
    // Kept as bytes, not as a string: a reader is sent these bytes themselves, where text set as
    // a string is made into a new UTF-8 copy for every read (and kept for as long as an
    // abandoned read is waited for).
    auto* data = new QMimeData; // the clipboard owns it
    data->setData(QStringLiteral("text/plain;charset=utf-8"), bytes);
    data->setData(QStringLiteral("text/plain"), bytes);
    clipboard->setMimeData(data);
    return TRUE;
}

CString AfxGetClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return {};
    }
    return clipboard->text().toLatin1().toStdString();
}
