// The records that the settings script fills and the install, uninstall and editor
// steps consume. Every record begins with its condition, the text of the IF block it
// was read in; the consumer evaluates it when it uses the record (empty = true).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

// A list of records in script order. A step that applies a list takes each record off
// the front (pop_front) once it is handled.
template <class T>
using TRecordList = std::deque<T>;

// DEL, MKDIR, PATH, AUTO, CONF, REMOVE; also the PATH, AUTO and CONF texts of the
// uninstall log.
struct TScriptItem {
    std::string Condition;
    std::string Text;
};

// PICTURE and INSTPIC: a bitmap and its placement.
struct TPictureInfo {
    std::string BitmapName;
    int32_t LeftOffset = 0;    // pixels
    int32_t TopOffset = 0;     // pixels
    int32_t HorzPercent = 0;   // position, percent of the free room
    int32_t VertPercent = 0;
    int32_t CopyMode = 0;      // 1..9 raster operation, other values keep the design
    int32_t Width = 0;         // pixels
    int32_t Height = 0;
    int32_t WidthPercent = 0;  // percent of the room
    int32_t HeightPercent = 0;
    int32_t Stretch = 0;       // non-zero: stretch
    int32_t Reserved = 0;      // read and kept, used by nothing
};

// INSTALL: one component.
struct TInstallItem {
    std::string Condition;
    std::string Source;        // source pattern
    std::string Destination;
    int32_t ReplaceMode = 0;
    int32_t SizeKB = 0;
    std::string DiskPrompt;
    std::string Question;      // non-empty: optional component, asked Yes/No
    std::string StatusText;
    std::string ProgramLine;
    std::string FooterText;    // INSTMSG
    std::optional<TPictureInfo> Picture;  // INSTPIC
    bool Selected = false;     // set by the install run
};

// ASK: a Yes/No question, answered as !n in conditions.
struct TAskItem {
    std::string Condition;
    std::string Question;
    bool Answer = false;
};

// INPUT: an entered value, the value of macro ~n.
struct TInputItem {
    std::string Condition;
    int32_t MaxLength = 0;
    std::string Value;   // the default, then the user's answer
    std::string Mask;
    std::string Name;    // the ~@ of the prompt
    std::string Prompt;
};

// INI lines (and the INI / INIDEL lines of the uninstall log).
struct TIniItem {
    std::string Condition;
    std::string File;
    std::string Section;
    std::string Key;
    std::string Value;
};

// ITEM lines: a Program Manager item; Arguments is the AddItem argument list (in the
// uninstall run the item name alone).
struct TProgManItem {
    std::string Condition;
    std::string Group;
    std::string Arguments;
};

// FONT lines.
struct TFontItem {
    std::string Condition;
    std::string FontName;
    std::string FontFile;
};

// REG lines: a text stamped into a file.
struct TRegItem {
    std::string Condition;
    std::string File;
    char Mode = 0;       // B, C, P, A, I or another letter
    int32_t Offset = 0;
    int32_t Count = 0;
    std::string Text;
};

// Appends a new record with the text and the condition.
void AddScriptItem(TRecordList<TScriptItem>& list, const std::string& text,
                   const std::string& condition);

// Removes every record whose text equals the given text trimmed at both ends, ignoring
// letter case; true when at least one was removed.
bool RemoveScriptItem(TRecordList<TScriptItem>& list, const std::string& text);

// Frees every record of the list and empties it.
template <class T>
void FreeRecords(TRecordList<T>& list) { list.clear(); }
inline void FreeScriptItems(TRecordList<TScriptItem>& list) { FreeRecords(list); }
