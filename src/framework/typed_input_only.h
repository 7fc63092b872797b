#pragma once

// An edit control of a dialog takes only what is typed into it, each character through the
// dialog's key filter: the other ways text reaches a Qt line edit (pasting with Shift+Insert or
// the middle button, dropping, an input method's commit, the edit's own context menu) are shut.

class QLineEdit;

void AcceptTypedInputOnly(QLineEdit* edit);
