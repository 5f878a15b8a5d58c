#pragma once

#include <QString>

class TEditor;
class TProjectFiles;

// The demo projects: unpacked from the program into "demo" of the data folder at the first start
// of a new version and whenever the one asked for is missing, and opened like any project.
class TDemoProjects {
  public:
    TDemoProjects(TEditor& editor, TProjectFiles& files) : FEditor(editor), FFiles(files) {}

    // The demo file of the interface language: Japanese for "ja", else English.
    QString demoFilePath() const;
    // Unpacks the demo archive into the data folder; false (the user told why) when it could not.
    bool unzipDemoProjects();
    // "Open demo project": asks whether the drawing may go, unpacks the demo when it is missing
    // and loads it with every line type shown and no layer highlight.
    void actOpenDemoProjectExecute();

    TProjectFiles& files() { return FFiles; }

  private:
    TEditor& FEditor;
    TProjectFiles& FFiles;
};
