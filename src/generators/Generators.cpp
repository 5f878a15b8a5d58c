/*
 * Offers the pattern generators and ratio guides as editor commands. connect() registers each
 * command under a name and adds a menu row that refers to it by that name, so choosing the row
 * leads through the action to a generator. The ratio guides and the spiral are free functions
 * given the editor; the other generators are members of TGenerators, so their state lasts between
 * calls.
 */
#include "generators/Generators.h"

#include "editor/Editor.h"
#include "generators/ratio/RatioGuideCommands.h"

namespace {

const QString kToolsMenu = QStringLiteral("miTools");
const QString kGeneratorsMenu = QStringLiteral("actPatternGeneratorsMenu");
const QString kContextMenu = QStringLiteral("pmForSelectedItems");

// The name is the link between action and row, so both calls must get the same one.
void addAction(TEditor& editor, const QString& menu, const QString& name, const QString& caption,
               std::function<void()> execute)
{
    editor.Actions().addOrBind({.name = name, .caption = caption, .execute = std::move(execute)});
    editor.Menus().addRow(menu, name);
}

} // namespace

// The callbacks keep references to the editor, and some keep this as well, so both objects must
// outlive the registered actions.
void TGenerators::connect(TEditor& editor)
{
    FEditor = &editor;
    TMenuRegistry& menus = editor.Menus();
    menus.addRow(kToolsMenu, QString());
    addAction(editor, kToolsMenu, QStringLiteral("actDesignHelper_GoldenRatio"),
              QStringLiteral("Golden Ratio Guide"),
              [&editor] { actDesignHelper_GoldenRatioExecute(editor); });
    addAction(editor, kToolsMenu, QStringLiteral("actDesignHelper_WhiteSilverRatio"),
              QStringLiteral("White Silver Ratio"),
              [&editor] { actDesignHelper_WhiteSilverRatioExecute(editor); });
    // Registered by the editor with its test (an arc was right-clicked); the command is bound
    // here.
    addAction(editor, kContextMenu, QStringLiteral("actDrawGoldenSpiral"),
              QStringLiteral("Draw golden spiral"),
              [&editor] { actDrawGoldenSpiralExecute(editor); });

    // The submenu is created under its own name and then hung into the tools menu by a row with
    // that name; the commands below go into the submenu.
    menus.addMenu(kGeneratorsMenu, QStringLiteral("Pattern Generators"), TMenuKind::Sub);
    menus.addRow(kToolsMenu, kGeneratorsMenu);
    // Capturing this reaches the member generator, so each click works on the same object.
    addAction(editor, kGeneratorsMenu, QStringLiteral("actBoxJoint"),
              QStringLiteral("Box Joint Maker"),
              [this, &editor] { FBoxJoint.actBoxJointExecute(editor); });
    addAction(editor, kGeneratorsMenu, QStringLiteral("actWatchBand"), QStringLiteral("Watch Band"),
              [this, &editor] { FWatchBand.btnWatchBandClick(editor); });
    addAction(editor, kGeneratorsMenu, QStringLiteral("actJigSaw"), QStringLiteral("Jigsaw Puzzle"),
              [this, &editor] { FJigsaw.btnJigSawClick(editor); });
    addAction(editor, kGeneratorsMenu, QStringLiteral("actLetterStampSimulator"),
              QStringLiteral("Letter Stamp Simulator"),
              [this, &editor] { FLetterStamps.actLetterStampSimulatorExecute(editor); });
}
