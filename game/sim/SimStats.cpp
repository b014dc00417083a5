/*
 * Samples the scene after a frame, folds the counts into running maxima and writes a line once the
 * game clock has reached a mark. The marks are put in ascending order up front, so one index that
 * moves forward is enough to find the next one due. The closing line goes through the same
 * counting and writing, but the count maxima are raised in AfterFrame alone, so End prints them as
 * the last frame left them.
 */
#include "game/sim/SimStats.h"

#include <algorithm>
#include <string>

#include "common/tasks/TaskScheduler.h"
#include "platform/system/ProcessMemory.h"
#include "platform/text/NumberText.h"

namespace game {

SimStats::SimStats(const platform::Scene& scene, std::vector<double> marks, std::ostream& out)
    : _scene(scene), _marks(std::move(marks)), _out(out) {
  // Sorting has to come first, since std::unique drops a value only when it equals its neighbour.
  std::sort(_marks.begin(), _marks.end());
  _marks.erase(std::unique(_marks.begin(), _marks.end()), _marks.end());
}

void SimStats::AfterFrame(int run) {
  const Counts now = Now();
  _max.pending = std::max(_max.pending, now.pending);
  _max.objects = std::max(_max.objects, now.objects);
  _max.components = std::max(_max.components, now.components);
  // With marks 10, 20 and 60 and a frame that lands on 25 s, the index goes from 0 to 2, one line
  // is written and 60 stays due.
  const double time = _scene.Clock().TimeAsDouble();
  // One line however many marks a frame passes: its counts are those of the same moment.
  if (_nextMark < _marks.size() && time >= _marks[_nextMark]) {
    while (_nextMark < _marks.size() && time >= _marks[_nextMark]) ++_nextMark;
    Write(now, run);
  }
}

void SimStats::End(int run) { Write(Now(), run); }

SimStats::Counts SimStats::Now() const {
  Counts counts;
  // A scene without a scheduler counts as having no pending tasks.
  const auto* tasks = _scene.FindSystem<common::TaskScheduler>();
  counts.pending = tasks ? tasks->PendingCount() : 0;
  counts.objects = _scene.Objects().size();
  for (const auto& object : _scene.Objects()) counts.components += object->Components().size();
  return counts;
}

void SimStats::Write(const Counts& now, int run) {
  const std::string time = platform::FormatNumber(_scene.Clock().TimeAsDouble(), "F3", platform::Culture::Invariant());
  // Memory is read when a line is written, not per frame, so a spike between two lines shows up
  // through the kernel's peak.
  const std::int64_t resident = platform::ProcessMemory::ResidentKilobytes();
  // The kernel's peak can trail the resident count that it updates in batches.
  _maxResident = std::max({_maxResident, resident, platform::ProcessMemory::PeakResidentKilobytes()});
  _out << "stats t=" << time << " run=" << run << " pending=" << now.pending << " max_pending=" << _max.pending
       << " objects=" << now.objects << " max_objects=" << _max.objects << " components=" << now.components
       << " max_components=" << _max.components << " rss_kb=" << resident << " max_rss_kb=" << _maxResident << "\n";
  // A soak can run for hours; flushing lets its lines be read meanwhile and keeps them if the
  // process dies.
  _out.flush();
}

}  // namespace game
