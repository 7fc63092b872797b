/*
 * Gives each dialog (IDD_), system-menu command (IDM_), control (IDC_), string (IDS_) and the icon
 * (IDR_MAINFRAME) the number by which templates, the string table and code find it. Control ids
 * need only differ within one dialog. That is why the about box reuses 1000 to 1002, numbers the
 * main dialog also uses.
 */
#pragma once

// Resource ids: dialogs, controls, strings, the icon and the system-menu command.

inline constexpr int IDR_MAINFRAME = 128;

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_SOLVER_DIALOG = 102;
inline constexpr int IDD_WORDS_FOUND = 129;
inline constexpr int IDD_LOOK_UP = 130;

// Each command steps up by 0x10, so the low four bits stay clear.
inline constexpr int IDM_ABOUTBOX = 0x0010;
inline constexpr int IDM_SOLVE_CLUE = 0x0020;
inline constexpr int IDM_MODE_WORD_FINDER = 0x0030;
inline constexpr int IDM_MODE_ANAGRAM = 0x0040;
inline constexpr int IDM_OPEN_LINK = 0x0050;
inline constexpr int IDM_OPEN_MAIL_LINK = 0x0060;
inline constexpr int IDM_OPEN_WEB_LINK = 0x0070;

// The about box.
inline constexpr int IDC_VERSION = 1000;
inline constexpr int IDC_EMAIL_LINK = 1001;
inline constexpr int IDC_WEB_LINK = 1002;

// The main dialog and the results dialog.
inline constexpr int IDC_LETTER_COUNT = 1000;
inline constexpr int IDC_LETTER_COUNT_SPIN = 1001;
inline constexpr int IDC_PROMPT = 1003;
inline constexpr int IDC_LIST_WORDS = 1004;
inline constexpr int IDC_SHOW_LETTERS = 1005;
// The fifteen letter boxes take 1006 to 1020 in a row. LetterBox(n) computes IDC_LETTER1 + n - 1,
// so box 15 is 1006 + 14 = 1020, and no other main-dialog control may take a number between them.
inline constexpr int IDC_LETTER1 = 1006;
inline constexpr int IDC_LETTER15 = 1020;
inline constexpr int IDC_WORD_LIST = 1022;
inline constexpr int IDC_FOUND_HEADING = 1023;
inline constexpr int IDC_MODE_WORD_FINDER = 1024;
inline constexpr int IDC_MODE_ANAGRAM = 1025;
inline constexpr int IDC_PROGRESS = 1026;
inline constexpr int IDC_CANCEL_SEARCH = 1027;
inline constexpr int IDC_SPINNER = 1028;
inline constexpr int IDC_FOUND_COUNT = 1029;
inline constexpr int IDC_WARNING = 1030;
inline constexpr int IDC_THESAURUS_LINK = 1031;
inline constexpr int IDC_ABOUT = 1032;
inline constexpr int IDC_FOUND_LABEL = 1033;
// This id is used by the Look Up window, whose other controls follow from 1036.
inline constexpr int IDC_LOOK_UP_TEXT = 1034;
inline constexpr int IDC_RESULT_COUNT = 1035;
// The Look Up window's clue and its answers.
inline constexpr int IDC_LOOK_UP_CLUE = 1036;
inline constexpr int IDC_LOOK_UP_ANSWERS = 1037;
inline constexpr int IDC_LOOK_UP_CLUE_LABEL = 1038;
inline constexpr int IDC_LOOK_UP_ANSWERS_LABEL = 1039;
inline constexpr int IDC_LOOK_UP_TEXT_LABEL = 1040;

// The about entry stands apart at 101; the rest count up from 12000 to 12019 without a gap.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_NO_MATCHES = 12000;
inline constexpr int IDS_WORDS_FOUND = 12001;
inline constexpr int IDS_PROMPT_WORD_FINDER = 12002;
inline constexpr int IDS_PROMPT_ANAGRAM = 12003;
inline constexpr int IDS_LIST_WORDS = 12004;
inline constexpr int IDS_LIST_COMBINATIONS = 12005;
inline constexpr int IDS_FILL_ALL_LETTERS = 12006;
inline constexpr int IDS_LOOK_UP = 12007;
inline constexpr int IDS_NO_ENTRY = 12008;
inline constexpr int IDS_LOOK_UP_UNREADABLE = 12009;
inline constexpr int IDS_RELATED_WORDS = 12010;
inline constexpr int IDS_DICTIONARY_PROBLEM = 12011;
inline constexpr int IDS_SOLVE_CLUE = 12012;
inline constexpr int IDS_CLUE_UNREADABLE = 12013;
inline constexpr int IDS_NO_ANSWERS = 12014;
inline constexpr int IDS_MODE_WORD_FINDER = 12015;
inline constexpr int IDS_MODE_ANAGRAM = 12016;
inline constexpr int IDS_OPEN_LINK = 12017;
inline constexpr int IDS_OPEN_MAIL_LINK = 12018;
inline constexpr int IDS_OPEN_WEB_LINK = 12019;
