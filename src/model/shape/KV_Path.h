#pragma once

#include "model/shape/ShapeKind.h"
#include "model/shape/ShapeMarks.h"
#include "platform/AlphaColor.h"
#include "platform/PathData.h"
#include "platform/PointF.h"
#include "platform/RectF.h"
#include "platform/StrokeDash.h"

#include <QString>
#include <QUuid>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

class TPrickingIron;
class ITextOutliner;
class TJsonWriter;
class QJsonObject;
class TJsonNode;
struct TIronRef;

using TPointFArray = std::vector<TPointF>;

// A straight piece of the stored outline: a line element and the point before it.
struct TPathSegment {
    TPointF a;
    TPointF b;
    TRectF box;   // spanned by a and b
    float length; // distanceOf(a, b)
};

// The stored outline as the intersection finder walks it.
struct TPathSegments {
    // Every line element with the point before it, in path order.
    std::vector<TPathSegment> segments;
    // The points the outline passes through: every element point except the control points of
    // curves and moves that no line or curve follows.
    std::vector<TPointF> drawnPoints;
    // Holds every element point and the cached box; inverted (Left > Right) for an empty outline.
    TRectF box;
};

// One shape of a drawing: line, arc, Bezier curve, ellipse or circle, dot, text outline,
// stitching hole or free path. The geometry is kept twice: as typed fields (ends, centre, control
// points, sizes, angles) and as the drawn outline `Data`, flattened into straight pieces for most
// types. Around it: pen, text and font, stitching data, mandala membership, layer, group, id, GUID;
// and the marks that the selection and clicks leave (TShapeMarks), which are not recorded.
//
// The outline is changed only by the builders or through `editData`, both of which drop the cached
// box and segments, so the caches can never go stale.
class TKV_Path : public TShapeMarks {
  public:
    TKV_Path(int palletIdx, TAlphaColor color, float thickness, TStrokeDash dash, int id);
    virtual ~TKV_Path();
    TKV_Path(const TKV_Path&) = delete;
    TKV_Path& operator=(const TKV_Path&) = delete;

    // A copy with the same id and GUID and its own (shared until written) outline. Not copied:
    // arrow length, the SVG dash flag, the manual-click flag, the clicked segment index, the
    // cached box and the temporary fields.
    std::unique_ptr<TKV_Path> createCopy() const;
    void updateId(int newId) { FID = newId; }

    // ---- record ----
    int PalletIndex() const { return FPalletIndex; }
    void setPalletIndex(int v) { FPalletIndex = v; }
    TAlphaColor Color() const { return FColor; }
    void setColor(TAlphaColor v) { FColor = v; }
    float Thickness() const { return FThickness; }
    void setThickness(float v) { FThickness = v; }
    float Opacity() const { return FOpacity; }
    void setOpacity(float v) { FOpacity = v; }
    TStrokeDash Dash() const { return FDash; }
    void setDash(TStrokeDash v) { FDash = v; }
    // The type tag as read or set, unknown tags included; Kind() names the same type as an enum.
    const QString& ShapeType() const { return FShapeType; }
    void setShapeType(const QString& v);
    TShapeKind Kind() const { return FKind; }
    bool is(TShapeKind kind) const { return FKind == kind; }

    const TPathData& Data() const { return FData; }
    // The outline for changing in place; the cached box and segments are dropped first.
    TPathData& editData();
    // Replaces the outline (drops the caches).
    void setData(const TPathData& data);

    float Rotation() const { return FRotation; }
    void SetRotation(float v)
    {
        FRotation = v;
        noteGeometry();
    }
    float Width() const { return FWidth; }
    void setWidth(float v)
    {
        FWidth = v;
        noteGeometry();
    }
    float Height() const { return FHeight; }
    // Width and height that agree within this many mm make an ellipse or an arc a circle.
    static constexpr double kCircleTolerance = 0.01;
    static bool isCircleSize(double width, double height)
    {
        return std::fabs(width - height) <= kCircleTolerance;
    }
    bool hasCircleSize() const { return isCircleSize(FWidth, FHeight); }
    void setHeight(float v)
    {
        FHeight = v;
        noteGeometry();
    }
    // LINE: the middle of the ends; BEZIER: the middle of the box; OTHER: sets the ends and
    // centre from a stale box; other types: the stored centre.
    TPointF GetCenter();
    TPointF storedCenter() const { return FCenter; }
    void setCenter(const TPointF& v)
    {
        FCenter = v;
        noteGeometry();
    }
    const QString& StitchType() const { return FStitchType; }
    void setStitchType(const QString& v) { FStitchType = v; }
    bool StitchInversed() const { return FStitchInversed; }
    void setStitchInversed(bool v) { FStitchInversed = v; }
    TPointF BezierCp1() const { return FBezierCp1; }
    void setBezierCp1(const TPointF& v)
    {
        FBezierCp1 = v;
        noteGeometry();
    }
    TPointF BezierCp2() const { return FBezierCp2; }
    void setBezierCp2(const TPointF& v)
    {
        FBezierCp2 = v;
        noteGeometry();
    }
    TPointF StartPt() const { return FStartPt; }
    void setStartPt(const TPointF& v)
    {
        FStartPt = v;
        noteGeometry();
    }
    TPointF EndPt() const { return FEndPt; }
    void setEndPt(const TPointF& v)
    {
        FEndPt = v;
        noteGeometry();
    }
    TPrickingIron* PrickingIron() const { return FPrickingIron; }
    void setPrickingIron(TPrickingIron* iron) { FPrickingIron = iron; }
    int ID() const { return FID; }
    float Line_param_a() const { return FLine_param_a; }
    float Line_param_b() const { return FLine_param_b; }
    bool IsHorizontalLine() const { return FIsHorizontalLine; }
    bool IsVerticalLine() const { return FIsVerticalLine; }
    float StartAngle() const { return FStartAngle; }
    void setStartAngle(float v)
    {
        FStartAngle = v;
        noteGeometry();
    }
    float SweepAngle() const { return FSweepAngle; }
    void setSweepAngle(float v)
    {
        FSweepAngle = v;
        noteGeometry();
    }
    const QString& Text() const { return FText; }
    void setText(const QString& v) { FText = v; }
    float FontSize() const { return FFontSize; }
    void setFontSize(float v) { FFontSize = v; }
    const QString& FontFamily() const { return FFontFamily; }
    void setFontFamily(const QString& v) { FFontFamily = v; }
    const QString& Name() const { return FName; }
    void setName(const QString& v) { FName = v; }
    const QUuid& GUID() const { return FGUID; }
    void setGUID(const QUuid& v) { FGUID = v; }
    int GroupID() const { return FGroupID; }
    void setGroupID(int v) { FGroupID = v; }
    bool IsDimensionLine() const { return FIsDimensionLine; }
    void setIsDimensionLine(bool v) { FIsDimensionLine = v; }
    bool ShowArrowSt() const { return FShowArrowSt; }
    void setShowArrowSt(bool v) { FShowArrowSt = v; }
    bool ShowArrowEd() const { return FShowArrowEd; }
    void setShowArrowEd(bool v) { FShowArrowEd = v; }
    float ArrowLen() const { return FArrowLen; }
    void setArrowLen(float v) { FArrowLen = v; }
    TPointF StitchIn() const { return FStitchIn; }
    void setStitchIn(const TPointF& v) { FStitchIn = v; }
    TPointF StitchOut() const { return FStitchOut; }
    void setStitchOut(const TPointF& v) { FStitchOut = v; }
    int PrevStitchID() const { return FPrevStitchID; }
    void setPrevStitchID(int v) { FPrevStitchID = v; }
    int NextStitchID() const { return FNextStitchID; }
    void setNextStitchID(int v) { FNextStitchID = v; }
    TAlphaColor ThreadColor() const { return FThreadColor; }
    void setThreadColor(TAlphaColor v) { FThreadColor = v; }
    int MandalaID() const { return FMandalaID; }
    void setMandalaID(int v) { FMandalaID = v; }
    int MandalaSectionID() const { return FMandalaSectionID; }
    void setMandalaSectionID(int v) { FMandalaSectionID = v; }
    TPointF MandalaCenter() const { return FMandalaCenter; }
    void setMandalaCenter(const TPointF& v) { FMandalaCenter = v; }
    int NumMandalaSections() const { return FNumMandalaSections; }
    void setNumMandalaSections(int v) { FNumMandalaSections = v; }
    float MandalaRotation() const { return FMandalaRotation; }
    void setMandalaRotation(float v) { FMandalaRotation = v; }
    int LayerID() const { return FLayerID; }
    void setLayerID(int v) { FLayerID = v; }
    bool ShowBezierOffsetSupport() const { return FShowBezierOffsetSupport; }
    void setShowBezierOffsetSupport(bool v) { FShowBezierOffsetSupport = v; }
    float TextStretch() const { return FTextStretch; }
    void setTextStretch(float v) { FTextStretch = v; }
    float TextRadius() const { return FTextRadius; }
    void setTextRadius(float v)
    {
        FTextRadius = v;
        noteGeometry();
    }
    const QUuid& CatalogGUID() const { return FCatalogGUID; }
    void setCatalogGUID(const QUuid& v) { FCatalogGUID = v; }

    // ---- grip points, box, caches ----
    // Marks the cached box and segments stale.
    void resetBoundary();
    // Grip points by type (circle 9, ellipse 5, dot and hole 1, arc 5 or 6, line 5, Bezier 2);
    // other types, or every type when forced, give the outline's own points.
    TPointFArray getControlPoints(bool IncludeCenterForArc, bool forceEachPathPoints) const;
    // The box of the outline's points, cached until the next `resetBoundary`. With
    // SetStartEndCenter a fresh box also moves StartPt/EndPt to its corners and Center to the
    // mean of the points. An empty outline gives the box of StartPt and EndPt, uncached.
    TRectF getBoundary(bool SetStartEndCenter);
    // The cached box without side effects (for painting and pair rejection).
    TRectF boundary() const;
    // The straight pieces of the stored outline, cached until the next `resetBoundary`.
    const TPathSegments& pathSegments() const
    {
        if (!FSegmentsValid)
            buildPathSegments();
        return FSegmentsCache;
    }

    // ---- builders: each resets the caches and rebuilds the outline from scratch ----
    void drawLinePath(const TPointF& st, const TPointF& ep);
    void calcLineParam();
    void drawArcPath(const TPointF& center, const TPointF& radius, const TPointF& startPt,
                     const TPointF& endPt, float SweepAngle);
    void drawBezierPath(const TPointF& st, const TPointF& cp1, const TPointF& cp2,
                        const TPointF& ep);
    void drawEllipsePath(const TPointF& center, float width, float height);
    void drawDotPath(const TPointF& center, float radius);
    // `outliner` null: the program's font engine.
    void drawTextPath(const QString& tx, const TPointF& startPt, float AFontSize, float ARotation,
                      const QString& FontFamily, float radius, float stretch,
                      const ITextOutliner* outliner = nullptr);
    void flattenAndClean(float flatness);
    void cleanPathData();

    // ---- stitching holes ----
    // Builds the hole of `iron` at `center`. False (and nothing built) for an iron whose blade
    // letter is none of D, F, L, R.
    bool createStichPath(const TPointF& center, bool IsInverted, TPrickingIron* APrickingIron,
                         float rotation, float rulerLen);
    void setAsDiamondHole(const TPointF& pt, TPrickingIron* PrickingIron, bool IsInverted,
                          float rotation, float rulerLen);
    void setAsFrenchHole(const TPointF& pt, TPrickingIron* PrickingIron, bool IsInverted,
                         float rotation, float rulerLen);
    void setAsFlatHole(const TPointF& pt, TPrickingIron* PrickingIron, float rotation,
                       float rulerLen);
    void setAsRoundHole(const TPointF& pt, TPrickingIron* PrickingIron, float rotation,
                        float rulerLen);
    void calcStitchInOutPos();

    // ---- measurement and small edits ----
    // Straight segments of the outline flattened with 0.25: (Left, Top) is a segment's start,
    // (Right, Bottom) its end. Cached; the reversed list is built on demand.
    std::vector<TRectF> getIntervals(bool DoReverse) const;
    const std::vector<TRectF>& intervals() const;
    float calcTotalLength() const;
    float calcLengthBetween(int fromIndex, int toIndex, int direction) const;
    float calcLengthFromAnIndex(int fromIndex, int direction) const;
    float calcLengthFromAPoint(const TPointF& fromPt, int direction) const;
    bool isOnPath(const TPointF& rp, int& intervalIdx) const;
    bool isOnPath(const TPointF& rp) const;
    bool calcCrossPointWith(const TKV_Path& line2, float& x, float& y) const;
    bool calcCrossPointWith(const TKV_Path& line2, TPointF& pt) const;
    void getFirstTwoPoints(TPointF& pt1, TPointF& pt2) const;
    void getLastTwoPoints(TPointF& pt1, TPointF& pt2) const;
    TRectF getMinMaxRect() const;
    bool isAPointInsideShape(const TPointF& pt) const;
    bool isInRect(const TPointF& rp) const;
    bool inRange(const TPointF& rsp, const TPointF& rep, bool AllowPartial) const;
    bool doesItIntersectWith(const TKV_Path& tp) const;
    bool isIdentical(const TKV_Path& p) const;
    bool fillPath() const;
    float findNearestBezierT(const TPointF& pt, TPointF& ActualPt) const;
    std::vector<std::unique_ptr<TKV_Path>> splitArc();
    void convertArcToBezier();
    void reversePath();
    TPointF calcCenter();

    // ---- JSON record of project and part files (ShapeJson.cpp) ----
    // Appends the shape as one JSON object in the files' member order. A non-finite number is
    // written as 0 and logged, so the file stays valid JSON.
    void toJson(TJsonWriter& out) const;
    // The same with `iron` written as the shape's iron (null: none), for a writer that works from
    // a snapshot taken earlier and must not read the live iron, which the user may be editing.
    void toJson(TJsonWriter& out, const TIronRef* iron) const;
    // Fills the shape from a record. The iron is not looked up here: the shape is left without
    // one and `storedIron` receives what "pr" names, for the caller to look up and set. False,
    // with the reason in `error`, for a missing required member, a value that does not convert
    // (non-finite numbers included) or unreadable path text; the shape is then partly filled and
    // the caller drops it.
    bool loadJson(const QJsonObject& jo, std::optional<TIronRef>& storedIron,
                  QString* error = nullptr);
    // The same of a record of a TJsonTree (how project files are read).
    bool loadJson(const TJsonNode& record, std::optional<TIronRef>& storedIron,
                  QString* error = nullptr);

  private:
    template <class Record>
    bool loadRecord(const Record& jo, std::optional<TIronRef>& storedIron, QString* error);
    // A shape without a fresh GUID, for copies that take the source's GUID anyway.
    struct TNoGuid {};
    TKV_Path(int palletIdx, TAlphaColor color, float thickness, TStrokeDash dash, int id, TNoGuid);

    TPointFArray ellipseControlPoints() const;
    TPointFArray arcControlPoints(bool includeCenter) const;
    TPointFArray outlinePoints() const;
    void buildPathSegments() const;

    TAlphaColor FColor;
    TStrokeDash FDash;
    QString FShapeType = shapetype::Other;
    TShapeKind FKind = TShapeKind::Other; // always the kind of FShapeType
    TPointF FCenter;
    TPathData FData;
    float FRotation = 0;
    float FWidth = 0;
    float FHeight = 0;
    QString FStitchType;
    bool FStitchInversed = false;
    TPointF FStartPt;
    TPointF FEndPt;
    TPointF FBezierCp2;
    TPointF FBezierCp1;
    float FThickness;
    TPrickingIron* FPrickingIron = nullptr; // not owned: irons live for the whole run
    int FID;
    float FLine_param_a = 0;
    float FLine_param_b = 0;
    bool FIsVerticalLine = false;
    bool FIsHorizontalLine = false;
    float FSweepAngle = 0;
    float FStartAngle = 0;
    QString FText;
    float FFontSize = 10.0f;
    QString FFontFamily = QStringLiteral("Meiryo UI");
    QString FName;
    QUuid FGUID;
    int FGroupID = 0;
    bool FIsDimensionLine = false;
    bool FShowArrowSt = false;
    bool FShowArrowEd = false;
    float FArrowLen = 1.0f;
    TPointF FStitchIn;
    TPointF FStitchOut;
    int FPrevStitchID = -1;
    int FNextStitchID = -1;
    int FMandalaID = 0;
    int FMandalaSectionID = 0;
    TPointF FMandalaCenter;
    int FNumMandalaSections = 0;
    float FMandalaRotation = 0;
    int FLayerID = 0;
    bool FShowBezierOffsetSupport = false;
    int FPalletIndex;
    float FOpacity = 0.5f;
    float FTextStretch = 1.0f;
    float FTextRadius = 0;
    QUuid FCatalogGUID;
    TAlphaColor FThreadColor = 0xFFFFFFFFu; // all bits set: no own thread colour

    // The geometry revision of the drawing that holds the shape (null outside one): every change
    // of the outline or of a point that grips, snaps or picks moves it on, so the drawing's
    // broad-phase index knows when to rebuild.
    friend class TShapeList;
    quint64* FDrawingRevision = nullptr;
    // The drawing's geometry revision at the shape's last such change, so that the index can
    // find the few shapes an edit moved instead of boxing the whole drawing again.
    quint64 FGeometryStamp = 0;
    // The id under which the holding drawing indexed the shape (-1: not indexed), so that taking
    // it out finds its entry even after the id changed behind the drawing's back.
    int FIndexedId = -1;
    // An unchanging copy of the shape as it is now, shared by every undo snapshot that recorded
    // it while it stayed so. The drawing drops it whenever it lends the shape for changing.
    mutable std::shared_ptr<const TKV_Path> FRecordedCopy;
    // The body box the broad phase worked out for the shape, kept until its geometry changes, so
    // that indexing the drawing afresh (after an undo) boxes only the shapes that changed.
    friend class TShapeBoxIndex;
    mutable bool FIndexBodyValid = false;
    mutable TRectF FIndexBody;
    void noteGeometry()
    {
        FIndexBodyValid = false;
        if (FDrawingRevision)
            FGeometryStamp = ++*FDrawingRevision;
    }

    // Caches of the outline, dropped by resetBoundary.
    mutable bool FIsBoundaryCalculated = false;
    mutable TRectF FBoundaryCache;
    mutable bool FIntervalsValid = false;
    mutable std::vector<TRectF> FIntervalsCache;
    mutable bool FSegmentsValid = false;
    mutable TPathSegments FSegmentsCache;
};
