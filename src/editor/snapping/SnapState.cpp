/*
 * Runs the finder, then the follower, on a mouse move and reports whether either one calls for a
 * repaint.
 */
#include "editor/snapping/SnapState.h"

bool TSnapState::update(const TPointF& screen)
{
    const bool stickyChanged = followFinder(screen);
    // Kept out of the return expression, where || would skip the follower whenever the sticky
    // point changed.
    const bool followerChanged = FFollower && FFollower(screen);
    return stickyChanged || followerChanged;
}

bool TSnapState::followFinder(const TPointF& screen)
{
    if (!FFinder)
        return false;
    if (const std::optional<TPointF> found = FFinder(screen)) {
        if (FStickyExists && *found == FStickyPoint)
            return false;
        setSticky(*found);
        return true;
    }
    if (!FStickyExists)
        return false;
    clearSticky();
    return true;
}
