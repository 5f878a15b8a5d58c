/*
 * Builds the main window and hooks the drafting, exchange, generator and localization parts to it,
 * in the order their references to one another require. The library store and the repository exist
 * first, then the window, then the project files that later hookups receive. After construction,
 * start() hands control to the window.
 */
#include "app/Program.h"

#include "drafting/ui/DraftingWindow.h"
#include "editor/language/Language.h"
#include "editor/ui/EditorDialogs.h"
#include "editor/ui/MainWindow.h"
#include "exchange/catalog/LeatherSimulator.h"
#include "exchange/print/Printing.h"
#include "exchange/project/ProjectFiles.h"
#include "exchange/project/ProjectFilesHookup.h"
#include "exchange/ui/BackdropsWindow.h"
#include "exchange/ui/PrintingHookup.h"
#include "exchange/ui/SvgExchangeHookup.h"
#include "exchange/ui/catalog/LeatherCatalogHookup.h"
#include "exchange/ui/repository/RepositoryWindowHookup.h"
#include "generators/ui/GeneratorsHookup.h"
#include "localization/IronNames.h"
#include "localization/ui/LocalizationHookup.h"

TProgram::TProgram(TEditorEnvironment environment, const TWindowFactory& makeWindow)
    : FRepository(&FDrafting.PrickingIrons().library())
{
    FLibraries.setRepository(&FRepository);
    FWindow = makeWindow ? makeWindow(std::move(environment))
                         : std::make_unique<TfrmTandrel>(std::move(environment));
    TfrmTandrel& window = *FWindow;
    connectEditorDialogs(window);
    FLibraries.attach(window.editor());
    connectDraftingToWindow(window, FDrafting);
    // Must exist before the backdrop and repository hookups below, which take it by reference.
    FProjectFiles =
        std::make_unique<TProjectFiles>(window.editor(), &FDrafting.PrickingIrons().library());
    connectProjectFiles(window.editor(), *FProjectFiles);
    connectBackdropsToWindow(window, *FProjectFiles);
    TPrinting& printing = connectPrintingToWindow(window);
    FProjectFiles->setDrawingReplacedListener([&printing] { printing.hidePrintAreas(); });
    connectSvgExchangeToWindow(window);
    FLibraries.setCatalog(&connectLeatherCatalogToWindow(window).Catalog());
    connectGeneratorsToWindow(window);
    connectLocalizationToWindow(window);
    // The irons' names follow the language ("菱目 3mm" in Japanese, "Diamond 3mm" otherwise).
    window.editor().Language().addListener([this] {
        // The irons are renamed in place rather than replaced, so the holes that point at them
        // stay valid across a language switch.
        TPrickingIronLibrary& library = FDrafting.PrickingIrons().library();
        for (const auto& group : library.groups()) {
            TPrickingIron& iron = group->PrickingIron();
            iron.setName(ironNameForLanguage(iron.Name(), editor().LangID()));
        }
        library.noteEdited();
        FWindow->refreshControls();
    });
    connectRepositoryToWindow(window, FRepository, *FProjectFiles);
}

// Defined here because the header merely declares the classes held by the unique pointers, and
// deleting them needs their full types.
TProgram::~TProgram() = default;

void TProgram::start() { FWindow->startShown(); }

TEditor& TProgram::editor() { return FWindow->editor(); }
