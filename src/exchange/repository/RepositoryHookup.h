#pragma once

class TEditor;
class TRepositoryService;
class TDemoProjects;

// Registers the template repository's commands with their menu rows: "Open Repository" and
// "Import Repository Template" in the Tools menu, "Register as a template to the repository" in
// the Tools menu and the menu of selected shapes. The service must outlive the editor's use.
void connectTemplateRepository(TEditor& editor, TRepositoryService& service);

// Registers "Open demo project" in the Help menu and makes it the project files' demo opener.
void connectDemoProjects(TEditor& editor, TDemoProjects& demos);
