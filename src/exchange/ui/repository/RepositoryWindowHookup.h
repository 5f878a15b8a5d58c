#pragma once

class TfrmTandrel;
class TProjectFiles;
class TRepositoryService;
class TDemoProjects;

// Puts the template repository into the main window before its start: its commands and menu rows
// and its modeless window as the editor's repository window; and "Open demo project". The service
// must outlive the window; the demo projects object is owned by the window.
void connectRepositoryToWindow(TfrmTandrel& window, TRepositoryService& service,
                               TProjectFiles& files);
