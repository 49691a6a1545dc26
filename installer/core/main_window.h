// TMainWindow1: the installer's main window object without its window. It holds every
// value the settings script sets, the item lists and ASK/INPUT slots, the state flags of
// the runs, the uninstall log lines and the loaded INI text, and every installer
// operation is one of its methods. It talks to the person through InstallerUser and to
// the machine through InstallerSystem (files through platform/ directly); the Qt window
// is a thin layer that owns one TMainWindow1 and shows what it holds.
//
// One class, many files. Each group of methods below is defined in the .cpp files of
// the folder named in its heading, all of them compiled into the one library
// `installer_core` (a folder of installer/ adds its sources to it with
// target_sources(installer_core PRIVATE ...)). A later step adds its methods' bodies in
// its own folder; what a method computes without the object goes into a free function
// of that folder. Fields are public on purpose: the steps of the runs and the tests read
// and write them directly, as the window object's fields were.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "installer/core/installer_system.h"
#include "installer/core/installer_user.h"
#include "installer/core/script_items.h"
#include "installer/core/scramble.h"
#include "installer/core/status_form.h"
#include "installer/strings/install_strings.h"

// Texts are cut to this length wherever they are stored.
inline constexpr std::size_t kMaxText = 255;

inline constexpr int kFirstMessage = 100;
inline constexpr int kLastMessage = 146;
inline constexpr int kSlotCount = 20;       // ASK and INPUT slots
inline constexpr int kButtonCount = 10;     // button tags 1..10
inline constexpr char kMarkerChar = '\x15'; // the descramble marker line
inline constexpr int kMaxCallDepth = 16;    // nested CALLs
inline constexpr int kMaxReportedLines = 20; // invalid lines reported one by one per run
inline constexpr int kMaxScriptLines = 10000; // lines of every script of one run together

// Show states of StartProgram / ExecProgWin.
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinimized = 7;
inline constexpr int kShowRestore = 9;

// One entry of the button table (tag 1..10).
struct TButtonEntry {
    std::string Key;          // compared with one character of FUNCTION
    std::string Caption;      // shown as it is
    std::string Description;  // macros expanded when shown
};

class TMainWindow1 {
public:
    TMainWindow1(InstallerUser& user, InstallerSystem& system);
    TMainWindow1(const TMainWindow1&) = delete;
    TMainWindow1& operator=(const TMainWindow1&) = delete;

    InstallerUser& User;
    InstallerSystem& System;
    TStatusForm Status;

    // ---- Script settings (defaults before any script is read) --------------------------
    std::string Caption = "Setup";  // window caption and ~TITLE
    std::string HeaderText;         // header label and its shadow
    std::string FooterText;         // MSG, FOOTER
    // HEADFONT / FOOTFONT: size in points, 0 keeps the design height in pixels.
    int32_t HeadFontSize = 0;
    std::string HeadFontName = "Arial";
    int32_t FootFontSize = 0;
    std::string FootFontName = "Times New Roman";
    static constexpr int kHeadDesignPixels = 36;  // Arial bold
    static constexpr int kFootDesignPixels = 26;  // Times New Roman bold italic

    // COLS; colours 0x00BBGGRR.
    int32_t BackColour1 = 0x00FFFF00;
    int32_t BackColour2 = 0x0000FF00;
    int32_t HeaderColour = 0x00FFFFFF;
    int32_t ShadowColour = 0;
    int32_t ShadowOffset = 1;
    int32_t FooterColour = 0;
    int32_t ButtonTextColour = 0;

    std::string Delimit = ",";      // field delimiter (DELIMIT)
    std::string HelpLine;           // HELP
    std::string CatalogLine;        // CATALOG
    std::string ProgLine;           // ~PROG (RUN)
    std::string MainDir;            // ~MAIN (DIR field 1)
    int32_t DirPromptNumber = 0;    // DIR field 2; above 0: the directory is not asked
    std::string InstallDirPrompt = "Enter directory where program is to be installed";
    std::string OptionsDirPrompt = "Enter directory where program is installed";
    int32_t RebootLevel = 1;
    int32_t RestartLevel = 1;
    int32_t OptionsEnable = 0;      // OPTIONS 1
    int32_t OptionsDirMode = 0;     // OPTIONS 2
    std::string OptionsFile;        // OPTIONS rest: the required file
    int32_t DiskFirst = 1;          // ASKDISK 1
    int32_t DiskPromptStyle = 1;    // ASKDISK 2
    int32_t TossOver = 0;           // hand-over timing
    std::string MinWinVer;          // ~MINVER (WINVER)
    int16_t MinWinType = 0;         // ~MINTYPE (WINTYPE)
    std::string FirstLine;          // FIRST
    std::string LastLine;           // LAST
    std::string BakExt = ".ORV";    // BAK
    int32_t MinFiles = 0;           // FILES
    int32_t MinBuffers = 0;         // BUFFERS
    std::string RegFile;            // RFILE file
    char RegMode = 0;               // RFILE mode letter; 0 = none yet
    std::string IniFile;            // IFILE
    std::string IniSection;         // ISECT
    std::string Group;              // GROUP
    std::string LogName = "UNINSTAL.LOG";  // LOG; empty: no log, no Uninstall button
    std::string Function;           // FUNCTION: automatic button keys
    bool CheckSpace = false;
    bool DeleteFromSfx = false;
    // WINDOW: maximised, border, left, top, horizontal %, vertical %, width, height,
    // width %, height %.
    std::array<int32_t, 10> WindowNumbers{1, 4, 0, 0, 50, 50, 640, 480, 0, 0};
    std::string PatternBitmap;      // PATTERN bitmap
    int32_t BrushStyle = 0;         // PATTERN brush style
    int32_t GradientCurve = 0;      // PATTERN gradient curve
    // ICON: resource number, left, top, horizontal %, vertical %.
    std::array<int32_t, 5> IconNumbers{0, 0, 0, 0, 0};
    TPictureInfo Picture;           // PICTURE
    std::array<std::string, kLastMessage - kFirstMessage + 1> Messages;  // STRING
    std::array<TButtonEntry, kButtonCount> Buttons;                     // BUTTON, tag - 1

    // ---- Parse state, shared by a script and the scripts it CALLs ----------------------
    std::string CurrentCondition;
    bool ConditionValue = true;
    bool BlockOpen = false;   // an IF block is open
    int CallDepth = 0;        // scripts being read, CALLs included
    // Bounds of one run: scripts that CALL each other more than once fan out, so depth
    // alone does not keep the reading short, nor its messages few.
    int ScriptLinesRead = 0;
    bool ScriptReadStopped = false;  // kMaxScriptLines reached; nothing more is read
    bool CallDepthReported = false;
    int InvalidLines = 0;
    // Key of the line descrambling; obfuscation against casual reading, not secrecy.
    // A product may set its own in "ScrambleKey" of [Setup] in ~NAME.INI beside the
    // installer (LoadDescrambleKey).
    TScrambleKey DescrambleKey = kDefaultScrambleKey;

    // ---- Set by SetSystemVars ----------------------------------------------------------
    std::string InstDir;       // ~INST, with its trailing backslash
    std::string Name;          // ~NAME
    std::string InstallerExt;  // ".EXE"
    std::string ScriptName;    // the settings script as the installer has it
    std::string CurrDir;       // ~CURR

    // ---- Lists and slots (script order) ------------------------------------------------
    TRecordList<TInstallItem> InstallList;
    TRecordList<TScriptItem> DelList;
    TRecordList<TScriptItem> MkDirList;
    TRecordList<TScriptItem> PathList;
    TRecordList<TScriptItem> AutoList;
    TRecordList<TScriptItem> ConfList;
    TRecordList<TRegItem> RegList;
    TRecordList<TIniItem> IniList;
    TRecordList<TProgManItem> ItemList;
    TRecordList<TScriptItem> RemoveList;
    TRecordList<TFontItem> FontList;
    std::array<std::optional<TAskItem>, kSlotCount> Ask;
    std::array<std::optional<TInputItem>, kSlotCount> Input;

    // ---- State of the runs ---------------------------------------------------------------
    bool UninstallMode = false;      // the log lies beside the installer
    bool Installed = false;
    bool UninstallSucceeded = false;
    bool Uninstalling = false;       // INI changes are not logged meanwhile
    bool AutoPathChanged = false;    // AUTOEXEC.BAT: a PATH directory was added
    bool AutoLinesDone = false;      // AUTOEXEC.BAT: AUTO lines processed
    bool ConfLinesDone = false;      // CONFIG.SYS: CONF lines processed
    bool FilesHandled = false;       // CONFIG.SYS: FILES= raised
    bool BuffersHandled = false;     // CONFIG.SYS: BUFFERS= raised
    bool SystemIniChanged = false;   // WIN.INI or SYSTEM.INI changed
    bool HandedOver = false;
    bool Relocated = false;
    bool Running = false;            // an install or uninstall run is working
    int32_t RunLevel = 0;            // 0 none, 1 Run, 2 Restart, 3 Reboot
    int32_t ButtonCount = 0;
    // first button left, top, width, height, step across, step down, label offsets.
    static constexpr std::array<int32_t, 8> ButtonGrid{26, 100, 105, 35, 0, 45, 135, 11};
    std::vector<std::string> LogLines;        // the uninstall log in memory
    std::size_t LogLinesInFile = 0;           // of them, those read from or written to the file
    // From OpenLogFile to CloseLogFile of an install run every line logged is appended to
    // the log file at once, so that an install stopped anywhere can still be undone.
    bool LogAppending = false;
    std::string LogHostFile;                  // the file appended to
    bool LogWriteFailed = false;              // a line could not be appended (reported once)
    bool LogLastLineCut = false;              // the log read last ends in a line without its end
    bool CopyingFailed = false;               // a file of a component could not be installed
    std::string PrivateIniName;               // the loaded private INI file, "" = none
    std::vector<std::string> PrivateIniLines; // its text
    std::deque<std::string> DirsToRemove;     // filled by the uninstall replay

    // ==== Start-up, window state and message boxes (installer/core) =====================
    // Defaults, SetSystemVars, the descrambling key, ReadSettings of the script, the
    // uninstall-mode test. (The hand-over check of start-up belongs between the script
    // and the uninstall-mode test.)
    void FormCreate();
    void LoadDescrambleKey();
    bool OptionsEnabled() const;
    const std::string& MessageText(int32_t number) const;  // "" outside 100..146
    bool AskYesNo(const std::string& text, const std::string& arg, int32_t number);
    void WriteMsg(const std::string& text, const std::string& arg);
    bool WriteWarning(int32_t number, const std::string& arg);
    void WriteError(int32_t number, const std::string& arg, int32_t number2 = 0);
    // An error box with a text of the installer's own (not in the message table).
    void WriteErrorText(const std::string& text, const std::string& arg, int32_t number = 0);

    // ==== Entry dialogs (installer/core) =================================================
    bool AskInput(const std::string& prompt, const std::string& arg, std::string& value,
                  int editLimit, std::size_t maxLength = kMaxText);
    bool AskInputMask(const std::string& prompt, const std::string& arg,
                      const std::string& mask, std::string& value, int editLimit,
                      std::size_t maxLength = kMaxText);
    bool AskDir(const std::string& prompt, const std::string& arg, std::string& dir);
    bool AskDisk(const std::string& message, const std::string& arg);
    bool PromptForDisk(const std::string& diskPrompt, const std::string& fileName);

    // ==== Settings script (installer/core) ===============================================
    void SetSystemVars();
    void ReadSettings(const std::string& fileName);
    bool ProcessSetLine(std::string line, int32_t& descrambleLevel);
    void InstallKeyword(std::string args);
    void PictureKeyword(std::string args, TPictureInfo* picture);
    // NextField / NextIntField at the current DELIMIT text.
    std::string NextField(std::string& line) const;
    int32_t NextIntField(std::string& line) const;

    // ==== Macros and conditions (installer/macros) =======================================
    void FileReplace(std::string& text, std::size_t maxLength = kMaxText);
    void StringReplaceAll(std::string& text, std::size_t maxLength = kMaxText);
    void DataReplaceAll(std::string& text, std::size_t maxLength, const std::string& arg,
                        int32_t number);
    void FileReplaceAll(std::string& text, std::size_t maxLength = kMaxText);
    bool Evaluate(const std::string& condition);
    // Takes every entry off the list, first to last; use gets those whose condition holds.
    template <class T, class Use>
    void ConsumeList(TRecordList<T>& list, Use&& use) {
        while (!list.empty()) {
            T item = std::move(list.front());
            list.pop_front();
            if (Evaluate(item.Condition)) use(item);
        }
    }
    bool EvaluateR(const std::string& condition);
    bool MaskMatch(const std::string& value, const std::string& mask);
    template <class T>
    bool NotEmptyList(const TRecordList<T>& list) {
        for (const T& item : list)
            if (Evaluate(item.Condition)) return true;
        return false;
    }
    // The texts behind ~WINVER, ~WINTYPE, ~WIN, ~SYS, ~FONTS.
    std::string GetWindowsVersionText();
    int GetWindowsType();
    std::string GetWindowsDir();
    std::string GetSystemDir();
    std::string GetFontsDir();

    // ==== Declared for the later steps; each defines its bodies in its own folder ========
    // Window (installer/window): run level and the automatic buttons.
    void SetRunLevel();
    void AskFunction();
    void UpdateError(const std::string& fileName, const std::string& backupName);
    // Hand-over and clean-up.
    void CheckRemoteSetup();
    void FixupSetupFile();
    // Uninstall log and uninstall run.
    void OpenLogFile();
    // False when the line could not be appended to the log file of an install run: the
    // change it records must then not be made.
    bool AddLogFile(const std::string& line);
    // AddLogFile for a change about to be made: a line that could not be appended is taken
    // back, so that the log written whole at the end never names a change not made.
    bool LogComingChange(const std::string& line);
    // Whether the log names the file as one the install put there (FILE) or replaced
    // with a backup (RESTORE).
    bool LoggedAsInstalled(const std::string& file) const;
    // Before an install replaces a file that is not its own (the user's, or one it did
    // not log): backs the file up and logs RESTORE, so that the uninstall puts it back.
    // False when that cannot be done; the file must then stay as it is.
    bool KeepReplacedFile(const std::string& file);
    void CloseLogFile();
    bool BackupFile(const std::string& fileName, std::string& backupName);
    bool MakeDir(const std::string& dir);
    bool RemoveDir(const std::string& dir);
    bool ProcessLogLine(const std::string& line);
    void UninstallProgram();
    // Install run and file copying.
    void InstallProgram(bool full);
    bool InstallProgramItems();
    bool InstallFile(const std::string& name, const std::string& destination, int32_t mode);
    bool ReplaceIt(const std::string& source, const std::string& target, int32_t mode);
    bool CopyNormalFile(const std::string& source, const std::string& target, int32_t mode);
    bool CopyCompressedFile(const std::string& source, const std::string& target,
                            int32_t mode);
    void UpdateInstDir(const std::string& source);
    void AskVariables(int first);
    bool InputVariables(int first);
    // Archives.
    bool DecompressLZHFile(const std::string& source, const std::string& target,
                           int32_t mode);
    // INI files.
    bool UpdateIniFiles();
    // keepEmpty: an empty value is written as such (the undo of a key that was empty)
    // instead of deleting the key.
    bool WriteToIni(const std::string& file, const std::string& section,
                    const std::string& key, const std::string& value, bool remove,
                    bool keepEmpty = false);
    // The undo of an INISECT line: the section goes when nothing is left in it.
    void RemoveAddedIniSection(const std::string& file, const std::string& section);
    void LoadIniFile(const std::string& file);
    void FlushIniFile();
    bool EmptyIniFile() const;
    // AUTOEXEC.BAT, CONFIG.SYS, stamping.
    bool UpdateAutoExec();
    bool UpdateConfigSys();
    void UninstallAutoExec();
    void UninstallConfigSys();
    bool WriteRegInfo();
    // Program Manager.
    bool UpdateProgMan();
    void UninstallProgMan();
    // Fonts and programs.
    bool UpdateFonts();
    std::string FullSearch(const std::string& name, bool searchMain);
    bool CanFind(const std::string& name, bool searchMain);
    bool ExecProgWin(const std::string& programLine, int showState);

private:
    // Expands ~@ (arg), ~# (macroNumber) and the macros of text and shows the box.
    bool ShowBox(TBoxKind kind, int32_t number, std::string text, const std::string& arg,
                 int32_t macroNumber);
};

// The default message table (100..146) and button table (tags 1..10).
const std::string& DefaultMessage(int number);
const TButtonEntry& DefaultButton(int tag);
