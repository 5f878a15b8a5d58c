#include "app/LibraryStore.h"
#include "drafting/Drafting.h"
#include "drafting/ui/DraftingWindow.h"
#include "editor/language/Language.h"
#include "editor/ui/EditorDialogs.h"
#include "editor/ui/MainWindow.h"
#include "exchange/print/Printing.h"
#include "exchange/project/ProjectFiles.h"
#include "exchange/project/ProjectFilesHookup.h"
#include "exchange/catalog/LeatherSimulator.h"
#include "exchange/repository/RepositoryService.h"
#include "exchange/ui/BackdropsWindow.h"
#include "exchange/ui/PrintingHookup.h"
#include "exchange/ui/SvgExchangeHookup.h"
#include "exchange/ui/catalog/LeatherCatalogHookup.h"
#include "exchange/ui/repository/RepositoryWindowHookup.h"
#include "generators/ui/GeneratorsHookup.h"
#include "localization/BuiltInTable.h"
#include "localization/IronNames.h"
#include "localization/ui/LocalizationHookup.h"
#include "platform/Random.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tandrel"));
    // Qt sets the C locale from the environment; numbers must always use '.'.
    std::setlocale(LC_NUMERIC, "C");

    TRandom::instance().randomize();

    // Made before the window and gone after it: the holes of the drawing point at its irons.
    TDrafting drafting;
    TLibraryStore libraries(drafting);
    TRepositoryService repository(&drafting.PrickingIrons().library());
    libraries.setRepository(&repository);

    TEditorEnvironment environment;
    environment.arguments = QApplication::arguments().mid(1);
    environment.builtInPhrases = loadBuiltInTable;
    TfrmTandrel window(std::move(environment));
    connectEditorDialogs(window);
    libraries.attach(window.editor());
    connectDraftingToWindow(window, drafting);
    TProjectFiles projectFiles(window.editor(), &drafting.PrickingIrons().library());
    connectProjectFiles(window.editor(), projectFiles);
    connectBackdropsToWindow(window, projectFiles);
    TPrinting& printing = connectPrintingToWindow(window);
    projectFiles.setDrawingReplacedListener([&printing] { printing.hidePrintAreas(); });
    connectSvgExchangeToWindow(window);
    libraries.setCatalog(&connectLeatherCatalogToWindow(window).Catalog());
    connectGeneratorsToWindow(window);
    connectLocalizationToWindow(window);
    // The irons' names follow the language ("菱目 3mm" in Japanese, "Diamond 3mm" otherwise).
    window.editor().Language().addListener([&drafting, &window] {
        TPrickingIronLibrary& library = drafting.PrickingIrons().library();
        for (const auto& group : library.groups()) {
            TPrickingIron& iron = group->PrickingIron();
            iron.setName(ironNameForLanguage(iron.Name(), window.editor().LangID()));
        }
        library.noteEdited();
        window.refreshControls();
    });
    connectRepositoryToWindow(window, repository, projectFiles);
    window.start();
    window.show();
    return QApplication::exec();
}
