#include "platform/headless/headless_pc.hpp"

namespace dw {

void ScriptedKeys::admitDueKeys() {
    while (!timed_.empty() && timed_.begin()->first <= clock_.now()) {
        queued_.push_back(timed_.begin()->second);
        timed_.erase(timed_.begin());
    }
}

std::optional<Key> ScriptedKeys::readKey() {
    admitDueKeys();
    if (!queued_.empty()) {
        const Key key = onRead ? onRead(queued_.front()) : queued_.front();
        queued_.pop_front();
        ++keysRead_;
        idleSeconds_ = 0;
        checkStop();
        return key;
    }
    clock_.advanceBy(emptyReadSeconds);
    noteWaiting(emptyReadSeconds);
    return std::nullopt;
}

bool ScriptedKeys::waitForKey(double seconds) {
    admitDueKeys();
    if (!queued_.empty()) return true;
    const double end = clock_.now() + seconds;
    if (!timed_.empty() && timed_.begin()->first <= end) {
        clock_.advanceTo(timed_.begin()->first);
        admitDueKeys();
        return true;
    }
    clock_.advanceTo(end);
    noteWaiting(seconds);
    return false;
}

void ScriptedKeys::rest(double seconds) {
    ++restsAsked_;
    lastRest_ = {clock_.now(), seconds};
}

void ScriptedKeys::noteWaiting(double seconds) {
    if (screen_ != nullptr && screen_->generation() != idleScreenGeneration_) {
        // The game drew something since it last waited: it is busy, not waiting for a key.
        idleScreenGeneration_ = screen_->generation();
        idleSeconds_ = 0;
    }
    idleSeconds_ += seconds;
    checkStop();
}

void ScriptedKeys::checkStop() {
    if (stopWhen && stopWhen()) throw StopRun{};
    if (clock_.now() > maxVirtualSeconds) throw StopRun{};
    if (scriptEmpty() && idleSeconds_ >= idleLimitSeconds) throw StopRun{};
}

}  // namespace dw
