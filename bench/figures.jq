# Turns the Google Benchmark programs' JSON reports (read together with
# `jq -s`) into rows for bench/table.awk, one figure per row:
#   section <TAB> figure <TAB> value <TAB> unit <TAB> yardstick <TAB> yardstick's value
# A figure without a meaningful yardstick leaves the last two fields empty.

# What a step may cost without the learner noticing: one frame at 60 Hz.
def frame_us: 1000000 / 60;

# One picture of the 791 x 331 drawing surface at four bytes per pixel.
def surface_kB: 791 * 331 * 4 / 1024;

def row(section; figure; value; unit; yardstick; against):
    [section, figure, (value * 100 | round / 100 | tostring), unit, yardstick,
     (against | if . == "" then "" else (. * 100 | round / 100 | tostring) end)]
    | @tsv;

# The first benchmark whose name starts with `prefix`, whatever options the
# benchmark program appended to its name.
def bench(prefix): first(.[] | select(.name | startswith(prefix)));

def drawing(prefix; figure):
    bench(prefix) as $b
    | row("Drawing on the surface, and repaint"; figure; $b.real_time; "µs";
          "one frame at 60 Hz"; frame_us);

[.[].benchmarks[]]
| (bench("GoOnToStepShown") as $b
   | row("Step handshake, worker to window"; "go-on to step shown, median";
         $b.median_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("Step handshake, worker to window"; "go-on to step shown, 99th percentile";
         $b.p99_us; "µs"; "one frame at 60 Hz"; frame_us)),
  (bench("WholeWalkOfTenValues") as $b
   | row("Step handshake, worker to window"; "whole walk of ten values, no window";
         $b.real_time; "µs"; ""; "")),
  (bench("PausedWorkerCpu") as $b
   | row("Step handshake, worker to window"; "CPU used while paused for 3 s";
         $b.cpu_ms_over_3s; "ms"; "3 s of one core"; 3000)),
  drawing("BM_DoDrawCallPanel"; "DoDrawCallPanel"),
  drawing("BM_DrawValues"; "DrawValues"),
  drawing("BM_DrawPivot"; "DrawPivot"),
  drawing("BM_DrawMarkers"; "DrawMarkers"),
  drawing("BM_SurfaceViewRepaint"; "repaint of the shown drawing"),
  drawing("BM_PanelStepWithRepaint"; "step with a new panel, with repaint"),
  drawing("BM_MarkerStepWithRepaint"; "step moving a marker, with repaint"),
  (bench("StepBackToShown") as $b
   | row("Going back through the deepest ten-value run"; "one step back to shown, median";
         $b.median_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("Going back through the deepest ten-value run"; "one step back to shown, 99th percentile";
         $b.p99_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("Going back through the deepest ten-value run"; "the same, processor time of the UI thread";
         $b.p99_cpu_us; "µs"; "one frame at 60 Hz"; frame_us)),
  (bench("JumpToAnyEntry") as $b
   | row("Going back through the deepest ten-value run"; "a jump by the step slider to shown, median";
         $b.median_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("Going back through the deepest ten-value run"; "a jump by the step slider, 99th percentile";
         $b.p99_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("Going back through the deepest ten-value run"; "the same, processor time of the UI thread";
         $b.p99_cpu_us; "µs"; "one frame at 60 Hz"; frame_us)),
  (bench("HistoryMemory") as $b
   | row("Going back through the deepest ten-value run"; "memory the history holds at the end";
         $b.history_kB; "kB"; "one picture of the surface"; surface_kB)),
  (bench("BM_StepWithRepaintAtRatio2") as $b
   | row("The picture at a device pixel ratio, and the presentation";
         "new-panel step at ratio 2, repaint, median"; $b.median_us; "µs";
         "one frame at 60 Hz"; frame_us),
     row("The picture at a device pixel ratio, and the presentation";
         "the same, 99th percentile"; $b.p99_us; "µs"; "one frame at 60 Hz"; frame_us)),
  (bench("PresentedStep") as $b
   | row("The picture at a device pixel ratio, and the presentation";
         "presented step at 1920 x 1080, median"; $b.median_us; "µs";
         "one frame at 60 Hz"; frame_us),
     row("The picture at a device pixel ratio, and the presentation";
         "the same, 99th percentile"; $b.p99_us; "µs"; "one frame at 60 Hz"; frame_us)),
  (bench("DeepPanelStepInTheWindow") as $b
   | row("The whole recursion in view"; "new panel 8 deep, view scrolled, median";
         $b.median_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("The whole recursion in view"; "the same, 99th percentile"; $b.p99_us; "µs";
         "one frame at 60 Hz"; frame_us)),
  (bench("DeepPanelStepPresented") as $b
   | row("The whole recursion in view"; "that step presented at 1920x1080, median";
         $b.median_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("The whole recursion in view"; "the same, 99th percentile"; $b.p99_us; "µs";
         "one frame at 60 Hz"; frame_us)),
  (bench("WholeRunFromTheFirstPause") as $b
   | row("The pace of a lesson, deepest ten-value run"; "\"Ganzer Lauf\" from the first pause to shown, median";
         $b.median_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("The pace of a lesson, deepest ten-value run"; "the same, 99th percentile"; $b.p99_us;
         "µs"; "one frame at 60 Hz"; frame_us)),
  (bench("PartitionFromEachEntry") as $b
   | row("The pace of a lesson, deepest ten-value run"; "\"Zerlegung\" from each entry to shown, median";
         $b.median_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("The pace of a lesson, deepest ten-value run"; "the same, 99th percentile"; $b.p99_us;
         "µs"; "one frame at 60 Hz"; frame_us)),
  (bench("CallFromEachEntry") as $b
   | row("The pace of a lesson, deepest ten-value run"; "\"Aufruf\" from each entry to shown, median";
         $b.median_us; "µs"; "one frame at 60 Hz"; frame_us),
     row("The pace of a lesson, deepest ten-value run"; "the same, 99th percentile"; $b.p99_us;
         "µs"; "one frame at 60 Hz"; frame_us)),
  (bench("SoakMemory") as $b
   | row("Soak, automatic runs over random values";
         "memory growth over \($b.name | capture("SoakMemory/(?<runs>[0-9]+)").runs) runs";
         $b.growth_kB; "kB"; "resident memory before"; $b.rss_before_kB))
