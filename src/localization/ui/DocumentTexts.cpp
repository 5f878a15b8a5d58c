/*
 * Holds the four texts that the documents dialog loads into its memos when it is built. The
 * release notes put the program version into their heading, while the licence terms are fixed. The
 * strings are plain text, so line ends come from the newline escapes in them and the marks that
 * open the list lines are ordinary characters.
 */
#include "localization/ui/DocumentTexts.h"

#include "platform/Version.h"

// Adjacent literals join with nothing between them, so a cut inside a sentence here does not show
// in the memo. The list runs in the same order as the English one; a line added to one needs its
// partner in the other to keep them alike.
QString releaseNotesJapanese()
{
    // arg fills the places with the lowest number, here the single %1 in the heading; a second %1
    // in the text would get the version as well.
    return QStringLiteral(
               "Tandrel ver%1 リリースノート\n\n"
               "Tandrel は革小物の型紙を作るための作図ソフトです。\n\n"
               "このバージョンでできること:\n"
               "・線、四角形、円弧、円、楕円、ベジェ曲線、点、文字による作図("
               "ミリ単位、グリッドとスナップ付き)\n"
               "・菱目打ちの穴をなぞった線に沿って配置(手動、経路指定、閉じた輪郭の自動配置)\n"
               "・角の丸め、オフセット、トリム、対称、回転、拡大縮小、マンダラモード\n"
               "・レイヤー、寸法線、トレース用の下絵\n"
               "・プロジェクトの保存と自動保存、SVG・DXF の書き出しと SVG "
               "の読み込み、原寸での印刷\n"
               "・型紙の生成(時計ベルト、ジグソーパズル、組み継ぎの箱、刻印シミュレーター)\n"
               "・テンプレートリポジトリ(カード、硬貨、紙幣、書類、スタッズ、円・楕円、正方形の"
               "組み込みパーツ、選んだ図形のテンプレート登録、フォルダーでの整理、キャンバスへの"
               "配置、フォルダーからの読み込み)\n"
               "・革カタログ(ショップ、ブランド、革をテクスチャ・価格・リンクとともに革パネルで"
               "管理、閉じたテンプレートを革のテクスチャで塗りつぶし、カタログファイルの書き出しと"
               "読み込み)\n"
               "・13 言語の画面表示と翻訳ファイルの読み込み(「言語(Language)」メニュー)\n\n"
               "不具合に気づいたら、どの操作で何が起きたかを添えてお知らせください。")
        .arg(QLatin1String(kAppVersion));
}

// English pieces need their own blank where they are cut, as in "dots and " before "text", or the
// words would run together.
QString releaseNotesEnglish()
{
    return QStringLiteral(
               "Tandrel ver%1 Release Notes\n\n"
               "Tandrel is a drawing program for designing patterns for leather goods.\n\n"
               "What this version does:\n"
               "- Drawing with lines, rectangles, arcs, circles, ellipses, Bezier curves, dots and "
               "text, in millimetres, with a grid and snapping.\n"
               "- Stitching holes placed as the marks of a pricking iron along the drawn lines: by "
               "hand, along a route, or all round a closed outline.\n"
               "- Corner rounding, offsets, trimming, symmetry, rotation, scaling and the mandala "
               "mode.\n"
               "- Layers, dimension lines and tracing images.\n"
               "- Project files with autosave, SVG and DXF export, SVG import, and printing at "
               "true scale.\n"
               "- Pattern generators: watch bands, jigsaw puzzles, finger-jointed boxes and the "
               "letter-stamp simulator.\n"
               "- The template repository: built-in parts (cards, coins, banknotes, documents, "
               "studs, circles, ovals and squares), your own shapes registered as templates, "
               "arranged in folders and placed on the canvas, and templates imported from a "
               "folder.\n"
               "- The leather catalog: shops, brands and leathers with their texture, price and "
               "links in the leather panel; closed templates filled with a leather's texture; "
               "catalogs exported and imported as files.\n"
               "- The user interface in thirteen languages, and translation files imported from "
               "the \"言語(Language)\" menu.\n\n"
               "If you find a fault, please report which steps led to it and what happened.")
        .arg(QLatin1String(kAppVersion));
}

// No arg follows, so a percent sign added to this text would stay as written. Some literals are
// cut within a word and join again without a gap.
QString licenseTermsJapanese()
{
    return QStringLiteral(
        "Tandrel 使用条件\n\n"
        "本ソフトウェアは「現状のまま」提供され、明示・黙示を問わず、商品性、特定目的への適合性を含"
        "む"
        "いかなる保証もありません。\n\n"
        "作者は、本ソフトウェアの使用または使用できなかったことから生じたいかなる損害についても責任"
        "を"
        "負いません。\n\n"
        "本ソフトウェアで作成した型紙とプロジェクトは、作成したあなたのものです。\n\n"
        "革を裁断する前に、印刷した型紙の寸法を必ず確かめてください。図面の誤りは材料の無駄につなが"
        "り"
        "ます。");
}

QString licenseTermsEnglish()
{
    // Two newlines make the empty line between paragraphs; the cut between two literals does not
    // start a new line.
    return QStringLiteral(
        "Tandrel Terms of Use\n\n"
        "This software is provided \"as is\", without warranty of any kind, express or implied, "
        "including the warranties of merchantability and fitness for a particular purpose.\n\n"
        "In no event shall the authors be liable for any damage arising from the use of, or the "
        "inability to use, this software.\n\n"
        "The patterns and projects you make with this software are your own.\n\n"
        "Always check the measurements of a printed pattern before you cut leather: a fault in a "
        "drawing wastes material.");
}
