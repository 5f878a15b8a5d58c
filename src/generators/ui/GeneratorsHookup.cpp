/*
 * Builds the four generator dialogs once, as children of the main window, and connects each to the
 * editor under its port interface. The generators are connected first, then each dialog is made
 * and registered in turn. All dialogs share one translate function taken from the editor.
 */
#include "generators/ui/GeneratorsHookup.h"

#include "editor/ui/Captions.h"
#include "editor/ui/MainWindow.h"
#include "generators/Generators.h"
#include "generators/ui/BoxJointDialog.h"
#include "generators/ui/JigsawDialog.h"
#include "generators/ui/LetterStampDialog.h"
#include "generators/ui/WatchWizardDialog.h"

#include <QObject>

namespace {

// The generators and their dialogs, owned by the window.
class TGeneratorsHookup : public QObject {
  public:
    explicit TGeneratorsHookup(TfrmTandrel& window) : QObject(&window)
    {
        TEditor& editor = window.editor();
        const TTranslate translate = editorTranslate(editor);
        FGenerators.connect(editor);
        auto* boxJoint = new TfrmBoxJoint(editor.Host(), translate, &window);
        editor.Dialogs().connect<IBoxJointDialog>(boxJoint);
        auto* watchWizard = new TfrmWatchWizard(editor.Host(), translate, &window);
        editor.Dialogs().connect<IWatchWizardDialog>(watchWizard);
        auto* letterStamps = new TfrmLetterStampSimulator(editor.Host(), translate, &window);
        editor.Dialogs().connect<ILetterStampDialog>(letterStamps);
        auto* jigsaw = new TfrmJigsaw(editor.Host(), translate, &window);
        editor.Dialogs().connect<IJigsawDialog>(jigsaw);
    }

  private:
    TGenerators FGenerators;
};

} // namespace

void connectGeneratorsToWindow(TfrmTandrel& window)
{
    // The result is not kept because the constructor makes the window its parent, and Qt deletes
    // children together with their parent.
    new TGeneratorsHookup(window);
}
