#pragma once

#include "generators/letterstamps/LetterStampSets.h"

#include <QString>

// What the letter-stamp simulator works on, without its window: the sets in the order the set
// box shows them, the two height boxes, the frame size of the last calculation and whether the
// user asked for the frame. The dialog keeps one for the whole run.
class TLetterStampPlanner {
  public:
    // The file of the sets in the data folder.
    static QString getFilename(const QString& appDataPath);
    static const QString kFileName;
    // The data folder the sets file lies in, and that file.
    void setAppDataPath(const QString& path) { FAppDataPath = path; }
    QString filename() const { return getFilename(FAppDataPath); }

    const std::vector<TLS_FontSet>& sets() const { return FSets; }
    TLS_FontSet* set(int index);
    int indexOf(const QString& name) const;
    double LetterHeight() const { return FLetterHeight; }
    double LineGap() const { return FLineGap; }
    void setLetterHeight(double value) { FLetterHeight = value; }
    void setLineGap(double value) { FLineGap = value; }

    void clearFontSets() { FSets.clear(); }
    // Adds the sets of a file whose names are new (the others are skipped) and takes its two
    // heights. False, with nothing changed and the reason in `error`, when the file is missing,
    // is no regular file, cannot be read whole or is no JSON object. The values of a loaded file
    // that could not be read are named in `unreadValues` (empty when every value was read).
    bool loadAllFontSets(const QString& path, QString* error = nullptr,
                         QString* unreadValues = nullptr);
    // Writes the heights and every set, atomically; false with the reason in `error`. The data
    // folder's file is not written while a damaged one there could not be kept as a copy.
    bool saveAllFontSets(const QString& path, QString* error) const;

    // What was wrong with the data folder's file, and where its bytes were kept.
    struct TDamagedFile {
        QString reason;
        // The sets were loaded, but the values `reason` names could not be read.
        bool partlyRead = false;
        // The copy beside it; empty when none could be made (`copyError` says why).
        QString copy;
        QString copyError;
    };
    // Loads the data folder's file at the start of a showing. A file that is there but does not
    // load, or holds values that could not be read, is kept before anything writes over it: a copy
    // of its bytes is made beside it, and when none could be made the file is not written in this
    // run. Nothing when all is well.
    std::optional<TDamagedFile> loadStandardFile();

    // A new empty set of that name, appended; its index, or -1 when the name is empty or taken
    // (a second set of a name would vanish at the next load).
    int addFontSet(const QString& name);
    // False when the name is empty or another set has it.
    bool renameFontSet(int index, const QString& name);
    void deleteFontSet(int index);
    // The grid's rows become the stamps of the set; the set is left as it was when a row is bad.
    bool setStampsFromGrid(int index, const QString& fontFace,
                           const std::vector<TStampGridRow>& rows, QString* error);

    // The calculation of the text with the set; the frame size follows it and Create Frame
    // becomes possible. Nothing for an index that names no set.
    std::optional<TStampUsage> calculate(int index, const QString& text);
    bool CanCreateFrame() const { return FCanCreateFrame; }
    float FrameWidth() const { return FFrameWidth; }
    float FrameHeight() const { return FFrameHeight; }
    // "Create Frame" was pressed in this showing.
    bool FrameCreate() const { return FFrameCreate; }
    void setFrameCreate(bool on) { FFrameCreate = on; }

  private:
    QString FAppDataPath;
    // The damaged data-folder file that could not be kept as a copy; empty when none.
    QString FUnwritablePath;
    std::vector<TLS_FontSet> FSets;
    double FLetterHeight = 7;
    double FLineGap = 0;
    float FFrameWidth = 0;
    float FFrameHeight = 0;
    bool FCanCreateFrame = false;
    bool FFrameCreate = false;
};

// The letter-stamp simulator: shows the planner's sets, heights and text, and lets the user
// edit, import, export and calculate; the planner says afterwards whether a frame was asked for.
class ILetterStampDialog {
  public:
    virtual ~ILetterStampDialog() = default;
    virtual void execute(TLetterStampPlanner& planner) = 0;
};
