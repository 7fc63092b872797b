#pragma once

// The program's resources, piece by piece: its dialog templates and its icon.

#include "framework/dialog_template.h"
#include "framework/icon_image.h"

#include <span>

extern const DialogTemplate kAboutBoxTemplate;
extern const DialogTemplate kSolverDialogTemplate;
extern const DialogTemplate kWordsFoundTemplate;
extern const DialogTemplate kLookUpTemplate;

extern const IconResource kAppIcon;
extern const std::span<const IconPaletteEntry> kAppIconPalette;
