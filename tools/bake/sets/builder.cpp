/*
 * Executes the parsed statements of the kit and of one set, and finishes the scene that they fill.
 * Files go through include to run, which handles control statements itself and sends whatever it
 * does not recognise through repeat to place. Loops, repetitions and prop calls open variable
 * scopes on the C++ stack and pass them down in a Context. Random seeds travel the same way, mixed
 * from the text of the enclosing statements. Sealing comes last, because it needs the complete
 * list of triangles.
 */
#include "builder.h"

#include <utility>

namespace sets {
namespace {

constexpr int kMaxDepth = 40;
constexpr float kMaxCopies = 2000;

/// An error that already names its line.
struct LocatedError : Error {
  using Error::Error;
};

/// Seeds come from what a line says, not from where it stands or how it is tagged, so that an edit elsewhere leaves
/// every other thing as it was.
Digest seeded(Digest chance, const Statement& statement) {
  // The digest is a copy, so the caller's stays as it was. Equal lines in the same context
  // therefore start from the same seed, and adding tag=lamp to one of them changes nothing.
  chance.text(statement.command);
  for (const std::string& word : statement.words) {
    const auto key = splitOption(word).first;
    if (key != "tag" && key != "loose") chance.text(word);
  }
  return chance;
}

const std::string& firstWord(const Statement& statement) {
  if (statement.words.empty()) throw Error("'" + statement.command + "' needs something after it");
  return statement.words.front();
}

}  // namespace

// The kit runs first so that its props and variables exist when the set's own lines ask for them.
Scene Builder::build(Library& library, const std::string& name) {
  Builder builder(library);
  Context context;
  context.variables = &builder.globals_;
  for (const auto& file : library.kit()) builder.include(file, context);
  builder.include(library.locate(name), context);
  builder.seal();
  return std::move(builder.scene_);
}

void Builder::include(const std::filesystem::path& file, Context& context) {
  // The file is noted before it runs, so two files that use each other do not recurse without end.
  // A second use does nothing, even from another context.
  if (std::ranges::count(files_, file) > 0) return;
  files_.push_back(file);
  run(library_.script(file), context);
}

void Builder::run(const std::vector<Statement>& statements, Context& context) {
  // An 'else' answers to the latest 'if' in the same list, also when other lines stand between
  // them. Starting as true makes an 'else' without any 'if' do nothing.
  bool held = true;
  for (const Statement& statement : statements) {
    try {
      if (statement.command == "if") {
        Digest chance = seeded(context.chance, statement);
        const Atom test = evaluate(firstWord(statement), *context.variables, chance).front();
        held = test != Atom(0.f) && test != Atom("") && test != Atom("none");
        // The body gets the same context and not a new scope, so a 'let' inside an 'if' is still
        // seen after it.
        if (held) run(statement.body, context);
      } else if (statement.command == "else") {
        if (!held) run(statement.body, context);
      } else {
        run(statement, context);
      }
    } catch (const LocatedError& error) {
      // The error already carries the line where it arose. Enclosing loops and conditions pass it
      // on unchanged, and only prop calls add a line, so the message reads as a chain of uses.
      // This handler must precede the one for Error, its base.
      if (!props_.contains(statement.command)) throw;
      throw LocatedError(std::string(error.what()) + "\n  used at " + statement.where);
    } catch (const Error& error) {
      throw LocatedError(statement.where + ": " + error.what());
    }
  }
}

void Builder::run(const Statement& statement, Context& context) {
  const std::string& command = statement.command;
  Digest chance = seeded(context.chance, statement);
  if (command == "prop" || command == "fixture") {
    // Only the statement's address is kept, so the script that holds it must stay in place while
    // the set is built. A later prop of the same name replaces the earlier one.
    props_[firstWord(statement)] = &statement;
  } else if (command == "material") {
    defineMaterial(statement, context);
  } else if (command == "use") {
    include(library_.locate(firstWord(statement)), context);
  } else if (command == "let") {
    for (const std::string& word : statement.words) {
      const auto [name, text] = splitOption(word);
      if (name.empty()) throw Error("write 'let name=value'");
      // Writes to the innermost scope: a 'let' in a loop lasts until the loop ends, and one in a
      // prop until the call ends.
      context.variables->values[std::string(name)] = evaluate(text, *context.variables, chance);
    }
  } else if (command == "top") {
    if (!context.top) throw Error("'top' belongs inside a prop");
    *context.top = toPoint(evaluate(firstWord(statement), *context.variables, chance));
  } else if (command == "for") {
    loop(statement, context);
  } else if (command == "camera") {
    camera(statement, context);
  } else {
    repeat(statement, context);
  }
}

void Builder::loop(const Statement& statement, const Context& context) {
  const auto [name, text] = splitOption(firstWord(statement));
  if (name.empty() || statement.words.size() > 1) throw Error("write 'for i=1..5' or 'for x=10,40,90'");
  Digest chance = seeded(context.chance, statement);
  const auto valueOf = [&](std::string_view part) { return evaluate(part, *context.variables, chance); };
  Value values;
  if (const auto dots = text.find(".."); dots != std::string_view::npos) {
    const float first = toNumber(valueOf(text.substr(0, dots))[0]), last = toNumber(valueOf(text.substr(dots + 2))[0]);
    if (last - first > kMaxCopies) throw Error("too many copies");
    // Both ends count: 1..5 gives five values, 1..4.5 gives 1 to 4, and 5..1 gives none, so the
    // body is skipped.
    for (float i = first; i <= last; ++i) values.emplace_back(i);
  } else {
    values = valueOf(text);
  }
  // One scope serves all the rounds, so what a round sets with 'let' is there in the next. The
  // rest of the context is copied afresh for every round.
  Variables variables{context.variables, {}};
  for (const Atom& value : values) {
    Context inner = context;
    variables.values[std::string(name)] = {value};
    inner.variables = &variables;
    // The digest is changed in place and then copied, which gives every round a seed of its own.
    inner.chance = chance.word(1);
    run(statement.body, inner);
  }
}

void Builder::repeat(const Statement& statement, const Context& context) {
  Digest chance = seeded(context.chance, statement);
  std::optional<float> count;
  for (const std::string& word : statement.words)
    if (const auto [key, text] = splitOption(word); key == "repeat")
      count = toNumber(evaluate(text, *context.variables, chance).front());
  // An absent count compares as less than any number, so a line without 'repeat' passes and is
  // placed once.
  if (count > kMaxCopies) throw Error("too many copies");
  // Fractions are dropped: a count of 2.7 places copies 0 and 1, and a count below 1 places
  // nothing.
  for (float i = 0; i + 1 <= count.value_or(1); ++i) {
    Variables variables{context.variables, {}};
    // Set only when 'repeat' is given, or a plain line inside 'for i=1..5' would lose the loop's
    // own i.
    if (count) variables.values["i"] = {i};
    Context inner = context;
    inner.variables = &variables;
    inner.chance = Digest(chance).plain(i);
    Arguments arguments(statement, variables, inner.chance);
    place(statement, std::move(arguments), inner);
  }
}

void Builder::callProp(const Statement& prop, Arguments& arguments, Context context) {
  if (++context.depth > kMaxDepth) throw Error("a prop uses itself without end");
  // The scope hangs from the globals and not from the caller's variables, so a prop sees only
  // globals and its own parameters.
  Variables variables{&globals_, {}};
  auto plain = arguments.rest();
  // Word 0 is the prop's name. Defaults are evaluated in order and may use the parameters before
  // them. With 'prop shelf width=80 wood=oak depth=30', the call 'shelf pine 100' gives width 100,
  // wood pine and depth 30.
  for (std::size_t i = 1; i < prop.words.size(); ++i) {
    const auto [name, text] = splitOption(prop.words[i]);
    if (name.empty()) throw Error("the parameter '" + prop.words[i] + "' at " + prop.where + " has no default");
    Value value = evaluate(text, variables, context.chance);
    // Numbers fill the numeric parameters in order, and words the others.
    const auto fits = std::ranges::find_if(plain, [&](const Value& v) { return v[0].index() == value[0].index(); });
    // A named argument wins and leaves the plain ones for the parameters that follow.
    if (auto named = arguments.option(name)) {
      value = std::move(*named);
    } else if (fits != plain.end()) {
      value = std::move(*fits);
      plain.erase(fits);
    }
    variables.values[std::string(name)] = std::move(value);
  }
  if (!plain.empty()) throw Error("unexpected '" + toText(plain[0][0]) + "'");
  context.variables = &variables;
  // The body starts without a parent, so its lines do not take the thing above the call for
  // theirs.
  context.parent.reset();
  run(prop.body, context);
}

void Builder::seal() {
  std::vector<Digest> digests(scene_.pieces.size());
  for (Triangle triangle : scene_.triangles) {
    // The piece's index is cleared in this copy before hashing. Otherwise a piece added early in a
    // set would change the digest of every later one.
    const int piece = std::exchange(triangle.piece, 0);
    for (const Vec3 point : triangle.point) scene_.pieces[piece].bounds.add(point);
    digests[piece].plain(triangle);
  }
  for (std::size_t i = 0; i < digests.size(); ++i) {
    Piece& piece = scene_.pieces[i];
    digests[i].plain(piece.material).plain(piece.wall).word(piece.seed).word(piece.cuttable).word(piece.casts);
    piece.digest = digests[i].value;
  }
}

}  // namespace sets
