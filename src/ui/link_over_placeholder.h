#pragma once

// A link created over a hidden static of a dialog's template, which gives it its text, its
// place and size, and its font; the static stays hidden.

class CLinkLabel;
class CWnd;

// The link has control id 0 and no tab stop: it sends the dialog nothing and takes no part in
// data exchange or keyboard navigation. Its text stands alone, centred over the placeholder.
void CreateLinkOverPlaceholder(CLinkLabel& link, CWnd& placeholder, CWnd* dialog);
