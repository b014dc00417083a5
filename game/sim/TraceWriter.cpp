/*
 * Turns run events into JSON lines. A handler builds the fields of its event as text, and Write
 * puts the run number, the time and the event name before them. The object is registered with the
 * events from construction to destruction, so the events, the tally and the stream must outlive
 * it.
 */
#include "game/sim/TraceWriter.h"

#include "common/runtime/EnumMembers.h"
#include "platform/text/NumberText.h"

namespace game {
namespace {

std::string Kind(BallId kind) { return ", \"kind\": \"" + common::EnumName(kind) + "\""; }

// The leading comma lets fields be strung together in any number and put straight after the
// event's name. The name is not escaped, so it must be plain text.
std::string Number(std::string_view name, int value) {
  return ", \"" + std::string(name) + "\": " + std::to_string(value);
}

// JSON wants these words; std::to_string would give 1 or 0.
const char* Boolean(bool value) { return value ? "true" : "false"; }

}  // namespace

TraceWriter::TraceWriter(RunEvents& events, const RunTally& tally, std::ostream& out)
    : _events(events), _tally(tally), _out(out) {
  _events.Listen(*this);
}

// Without this the events would go on calling a destroyed listener.
TraceWriter::~TraceWriter() { _events.Forget(*this); }

void TraceWriter::OnWind(int side, bool silent) {
  Write("wind", Number("side", side) + ", \"silent\": " + Boolean(silent));
}

void TraceWriter::OnThrow(BallId kind, int side, bool followup, int progress) {
  std::string fields = Kind(kind) + Number("side", side) + ", \"followup\": " + Boolean(followup);
  // A follow-up is not drawn, so its line has no progress field at all rather than a 0 that could
  // be taken for a first draw.
  if (!followup) fields += Number("progress", progress);
  Write("throw", fields);
}

void TraceWriter::OnDodge(BallId kind, int score) { Write("dodge", Kind(kind) + Number("score", score)); }

void TraceWriter::OnHit(BallId kind, int hearts) { Write("hit", Kind(kind) + Number("hearts", hearts)); }

void TraceWriter::OnFall(BallId kind) { Write("fall", Kind(kind)); }

void TraceWriter::OnStop(int score, bool /*continued*/) { Write("stop", Number("score", score)); }

void TraceWriter::Write(std::string_view event, std::string_view fields) {
  // A stop with score 7 at 1.25 s of run 3 becomes {"run": 3, "t": 1.250, "ev": "stop", "score":
  // 7}. The invariant culture keeps the decimal separator a point.
  _line = "{\"run\": " + std::to_string(_tally.Run()) +
          ", \"t\": " + platform::FormatNumber(_tally.RunSeconds(), "F3", platform::Culture::Invariant()) +
          ", \"ev\": \"";
  _line += event;
  _line += '"';
  _line += fields;
  _line += "}\n";
  _out << _line;
}

}  // namespace game
