/*
 * Takes one symbol from its SVG file to the data folder: the document is loaded, run through the
 * passes, cut into sketches and a symbol, and the sketches are baked in parallel. Mistakes are
 * gathered in the context across the stages, and nothing is written to the data folder while there
 * are any. The pictures are placed first and the table that names them last.
 */
#include "symbol_bake.h"

#include <set>

#include "copies.h"
#include "cutter.h"
#include "drawing.h"
#include "files.h"
#include "motion.h"
#include "stage/clip_table.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Job {
  // Points into the Cut, whose list of sketches must outlive the jobs and stay unchanged.
  const Sketch* sketch;
  Order order;
  std::optional<BakedDrawing> result{};
  Problems problems{};
};

std::vector<Job> planJobs(const Cut& cut, const Document& document, PassContext& context) {
  Definitions own(&context.workshop.kit);
  own.add(document, context.problems);
  std::vector<fs::path> links;
  std::vector<Job> jobs;
  for (const Sketch& sketch : cut.sketches) {
    Markup picture = composeDrawing(sketch.content, Purpose::Picture, document.file, own, context.problems, &links);
    Markup shape = composeDrawing(sketch.content, Purpose::Shape, document.file, own, context.problems, &links);
    // When the picture and the shape come out as the same text, one job serves as both. Otherwise
    // the sketch gets two neighbouring jobs, the picture first, and fillInDrawings depends on that
    // order. The two flags say whether a job is for the picture and whether it is for the shape.
    const bool alike = picture.text == shape.text;
    jobs.push_back({&sketch, {std::move(picture), sketch.density, sketch.limit, true, alike}});
    if (!alike) jobs.push_back({&sketch, {std::move(shape), sketch.density, sketch.limit, false, true}});
  }
  for (const fs::path& link : links) context.dependOn(link);
  return jobs;
}

void runJobs(std::vector<Job>& jobs, const fs::path& file, PassContext& context) {
  context.workshop.pool.forEach(jobs.size(), [&](size_t i) {
    Job& job = jobs[i];
    job.problems.guard(file, job.sketch->line, [&] { job.result = bakeDrawing(job.order, context.workshop.cache); });
  });
  // Gathered after the parallel part and in job order, so the messages come out the same on each
  // run.
  for (const Job& job : jobs) {
    for (const std::string& message : job.problems.messages()) context.problems.add(message);
  }
}

/// Replaces each sketch's place holder by what came of it: nothing, one drawing, or a picture and a shape.
void fillInDrawings(art::Symbol& symbol, const std::vector<Job>& jobs) {
  // From the last to the first, so that the places still to be filled stay where they are.
  for (size_t i = jobs.size(); i-- > 0;) {
    const Job& job = jobs[i];
    std::vector<art::Child>& children = symbol.timelines[job.sketch->timeline].children;
    const auto place = static_cast<std::ptrdiff_t>(job.sketch->child);
    if (job.result) {
      // A copy of the place holder, so the drawing takes over its other settings.
      art::Child child = children[job.sketch->child];
      child.content = job.result->drawing;
      fade(child, job.result->alpha);
      // Both jobs of a sketch insert right behind the place holder. The shape's turn comes first,
      // so the picture ends up in front of it: A, hole, B becomes A, hole, shape, B and then A,
      // hole, picture, shape, B.
      children.insert(children.begin() + place + 1, std::move(child));
    }
    // This is the sketch's first job and so the last to be handled; the place holder is no longer
    // needed as a model.
    if (i == 0 || jobs[i - 1].sketch != job.sketch) children.erase(children.begin() + place);
  }
}

}  // namespace

std::optional<LedgerEntry> bakeSymbol(const std::string& name, const fs::path& data, PassContext& context) {
  const Workshop& workshop = context.workshop;
  Document document = context.load(workshop.assets / (name + ".svg"));
  if (document.root.isText()) return std::nullopt;
  context.problems.guard(document.file, document.root.line, [&] { runPasses(document, context); });
  // Runs even when a pass has failed, so that mistakes in the later stages are reported along with
  // it.
  Cut cut = cutDocument(document, workshop.symbols, context.problems);
  std::vector<Job> jobs = planJobs(cut, document, context);
  if (context.problems.empty()) runJobs(jobs, document.file, context);
  if (!context.problems.empty()) return std::nullopt;

  std::set<std::string> outputs{art::tableFile(name)};
  for (const Job& job : jobs) {
    if (!job.result || job.result->drawing.file.empty()) continue;
    const art::Drawing& drawing = job.result->drawing;
    // Several jobs can come to the same picture file, which is placed just once.
    if (!outputs.insert(drawing.file).second) continue;
    linkOrCopy(cachedPicture(drawing, workshop.cache), data / drawing.file);
    for (std::string& copy : placeSmallerCopies(drawing.file, workshop.cache, data)) outputs.insert(std::move(copy));
  }
  fillInDrawings(cut.symbol, jobs);
  writeFile(data / art::tableFile(name), art::encodeTable(cut.symbol));
  return LedgerEntry{{}, context.reads, {outputs.begin(), outputs.end()}, cut.instances};
}

}  // namespace bake
