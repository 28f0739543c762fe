/*
 * Feeds a parsed key script to the program one key at a time. Screen snapshots go to the stream at
 * each snapshot step and once more when the run finishes.
 */
#include "platform/headless/headless_backend.h"

#include "platform/headless/snapshot.h"

namespace vantro::platform {

HeadlessBackend::HeadlessBackend(std::vector<ScriptStep> script, std::ostream* snapshots,
                                 bool withAttributes)
    : script_(std::move(script)), snapshots_(snapshots), withAttributes_(withAttributes) {}

std::optional<std::string> HeadlessBackend::pollKey() {
    return nextKey();
}

std::string HeadlessBackend::waitKey() {
    auto key = nextKey();
    if (!key) throw KeysExhausted();
    return std::move(*key);
}

// Snapshot steps are taken as the program asks for the key that follows them.
std::optional<std::string> HeadlessBackend::nextKey() {
    // Snapshot steps are consumed before the next key is handed out, so a script ending in {Snap}
    // still gets its snapshots on the last request, which then returns nothing.
    while (next_ < script_.size() && script_[next_].snapshot) {
        takeSnapshot();
        ++next_;
    }
    if (next_ == script_.size()) return std::nullopt;
    return script_[next_++].key;
}

void HeadlessBackend::programStarted(const std::string& name) {
    std::lock_guard lock(mutex_);
    program_ = name;
}

void HeadlessBackend::finish() {
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        finished_ = true;
    }
    takeSnapshot();
}

void HeadlessBackend::takeSnapshot() {
    std::lock_guard lock(mutex_);
    // The count rises even with no stream or screen, so snapshot numbers stay tied to the script's
    // steps.
    ++snapshotCount_;
    if (!snapshots_ || !screen_) return;
    *snapshots_ << snapshotText(*screen_, snapshotCount_, program_, withAttributes_);
    snapshots_->flush();
}

} // namespace vantro::platform
