#include <algorithm>
#include <cmath>

#include "engine/TweenNode.h"

namespace dv {

namespace {

using Pool = std::vector<std::unique_ptr<TweenNode>>;

// Which play of its loops a timeline position falls in; the very end belongs
// to the last play.
int64_t PlayOf(const TweenNode& n, double t) {
    // Most tweens play once, and a frame asks this of every playing one.
    if (n.duration <= 0 || n.loops == 1) return 0;
    auto k = static_cast<int64_t>(std::floor(t / n.duration));
    if (n.loops >= 0) k = std::min<int64_t>(k, n.loops - 1);
    return std::max<int64_t>(k, 0);
}

// The position inside one play: yoyo plays odd loops backwards.
double InnerOf(const TweenNode& n, int64_t play, double t) {
    double local = std::clamp(t - static_cast<double>(play) * n.duration, 0.0, n.duration);
    if (n.loopType == LoopType::Yoyo && play % 2 == 1) local = n.duration - local;
    return local;
}

void AdvanceLeaf(TweenNode& n, double to) {
    if (!n.begun) {
        n.track->Begin();
        n.begun = true;
    }
    n.position = to;
    const double inner = InnerOf(n, PlayOf(n, to), to);
    const float progress = n.duration > 0 ? static_cast<float>(inner / n.duration) : 1.f;
    n.track->Apply(Eased(n.ease, progress));
}

// The callbacks below may kill or rebuild the node being swept (or any other);
// the sweep stops as soon as the node it works on is no longer the same one.
struct Alive {
    const TweenNode& node;
    uint32_t generation;
    bool operator()() const { return node.inUse && node.generation == generation; }
};

// Moves a sequence's items from inner position `a` to `b` within one play. With
// `cues`, callbacks passed on the way run; `inclusive` also runs those sitting
// exactly at `a` (a play just entered).
void SweepItems(Pool& pool, TweenNode& seq, double a, double b, bool cues, bool inclusive) {
    const Alive alive{seq, seq.generation};
    const bool forward = b >= a;
    const size_t count = seq.items.size();
    for (size_t step = 0; step < count && alive(); ++step) {
        const size_t i = forward ? step : count - 1 - step;
        if (i >= seq.items.size()) break;
        TweenNode::Item& item = seq.items[i];
        const double off = item.offset;
        if (item.cue) {
            const bool passed =
                forward ? (a < off || (inclusive && a == off)) && off <= b : b <= off && off < a;
            if (cues && passed) item.cue->Invoke();
            continue;
        }
        TweenNode& child = *pool[item.child];
        if (!child.OwnerAlive()) continue;
        const double total = child.Total();
        const double target = std::clamp(b - off, 0.0, total);
        if (!child.begun && b < off) continue;  // not reached yet
        if (child.begun && child.position == target) continue;
        const bool completes = (!child.begun || child.position < total) && target >= total;
        AdvanceTween(pool, child, target);
        if (cues && completes && alive()) child.onComplete.Invoke();
    }
    seq.inner = b;
}

void AdvanceSequence(Pool& pool, TweenNode& n, double to) {
    const Alive alive{n, n.generation};
    const bool fresh = !n.begun;
    const double from = fresh ? 0.0 : n.position;
    n.begun = true;
    n.position = to;
    const int64_t first = PlayOf(n, from), last = PlayOf(n, to);
    const int64_t dir = last >= first ? 1 : -1;
    for (int64_t k = first; alive(); k += dir) {
        const double kStart = static_cast<double>(k) * n.duration;
        const double segFrom = k == first ? from : (dir > 0 ? kStart : kStart + n.duration);
        const double segTo = k == last ? to : (dir > 0 ? kStart + n.duration : kStart);
        const double a = InnerOf(n, k, segFrom), b = InnerOf(n, k, segTo);
        // A restart loop jumps back to its start: the items follow silently.
        if (n.inner != a) SweepItems(pool, n, n.inner, a, false, false);
        const bool entered = k == first ? fresh : n.loopType == LoopType::Restart;
        if (alive()) SweepItems(pool, n, a, b, true, entered);
        if (k == last) break;
    }
}

}  // namespace

void AdvanceTween(Pool& pool, TweenNode& node, double to) {
    to = std::clamp(to, 0.0, node.Total());
    if (node.isSequence) {
        AdvanceSequence(pool, node, to);
    } else {
        AdvanceLeaf(node, to);
    }
}

}  // namespace dv
