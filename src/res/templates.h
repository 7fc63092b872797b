#pragma once

// The dialog templates of the program.

#include "framework/dialog_template.h"

extern const DialogTemplate kAboutBoxTemplate;
extern const DialogTemplate kSolverDialogTemplate;
extern const DialogTemplate kWordsFoundTemplate;
extern const DialogTemplate kLookUpTemplate;
