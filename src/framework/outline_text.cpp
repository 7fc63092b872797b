/*
 * Formats each paragraph of a QTextEdit in place from the given outline entries. It changes only
 * the character weight and the block margins, so the document's plain text stays the same.
 */
#include "framework/outline_text.h"

#include "framework/wnd.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

void AfxShowOutline(CWnd& edit, const std::vector<OutlineLine>& lines) {
    auto* text = qobject_cast<QTextEdit*>(edit.widget());
    if (text == nullptr) {
        return;
    }
    QTextCursor cursor(text->document());
    cursor.beginEditBlock();
    QTextBlock block = text->document()->begin();
    // Stops at whichever runs out first, the entries or the document's blocks.
    for (std::size_t i = 0; i < lines.size() && block.isValid(); ++i, block = block.next()) {
        const OutlineLine& line = lines[i];
        cursor.setPosition(block.position());
        // length() counts the block's closing separator, so minus 1 selects only the block's text.
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat characters;
        characters.setFontWeight(line.heading ? QFont::Bold : QFont::Normal);
        cursor.mergeCharFormat(characters);

        QFont font = text->font();
        font.setBold(line.heading);
        // The label is measured in the line's own weight: hanging 3 over "1. word" measures "1. ".
        // A left margin of that width with a negative first-line indent keeps the first line at
        // the edge and lines up the wrapped lines after the label.
        const qreal indent = QFontMetricsF(font).horizontalAdvance(
            block.text().left(static_cast<qsizetype>(line.hanging)));
        QTextBlockFormat paragraph = block.blockFormat();
        paragraph.setLeftMargin(indent);
        paragraph.setTextIndent(-indent);
        cursor.setBlockFormat(paragraph);
    }
    cursor.endEditBlock();
    text->moveCursor(QTextCursor::Start);
}
