#!/usr/bin/env bash
# What the compiler cannot see of the levels' script slots and level flags.
# A slot (`Slot`) or flag (`LevelVar`) is a class of the level kit
# (src/levels/common/slots.h) with a private constructor: only SlotNumber and
# LevelVarNumber make one from a number, and a slot is compared only with a
# slot, so `Slot{472}`, `static_cast<Slot>(472)`, `(Slot)472`, `slot < 800`
# and `case 800:` do not build. This scan reads the level code (src/levels)
# and the level tests (tests/level*, tests/levels_common among them) and
# reports what still builds:
#   1. SlotNumber or LevelVarNumber in level code outside the slots.h files
#      (a test may name scratch slots of its own with them);
#   2. outside src/levels/common/slots.h, a slot type where a slot can be
#      made from the bytes of something else: a type that names Slot or
#      LevelVar, an alias of one (a `using X = ...;`, or any declarator of a
#      `typedef ... X, *Y, (Z);`, in the files read whose type names one, or
#      names such an alias) or a decltype(...)
#      a. in the angle brackets of a cast spelled `..._cast<...>`
#         (reinterpret_cast, std::bit_cast, static_cast, const_cast, ...);
#      b. in round brackets that hold no others, as a pointer or reference
#         type: ending in * or & (`(Slot&)`, `(const LevelVar *)`,
#         `(decltype(x)&)`), or, alone in the brackets, an alias whose type
#         is such a pointer or reference (`using SlotRef = Slot&;` then
#         `(SlotRef)`), an alias template whose type is a pointer or
#         reference given a slot type (`template <class T> using Ptr = T*;`
#         then `(Ptr<Slot>)`), std::add_pointer or std::add_..._reference of
#         a slot type, by its _t or its ::type (`(std::add_pointer_t<Slot>)`,
#         `(typename std::add_pointer<Slot>::type)`), or a decltype of more
#         than a name (`(decltype(&kNoSlot))`), which may be a pointer or a
#         reference (a C-style cast to it; an unnamed last parameter of such
#         a type is reported too: name it). The brackets of a declarator
#         that holds only * or & (and const or volatile), with any array
#         bounds after them, count as that * or &: `(Slot(*))`,
#         `(Slot(&)[1])` and `(Slot(* const)[2])` end in one;
#   3. ScriptSlots or LevelVars named in src/levels outside the kit's
#      slots.h: level code reads and writes them through S() and V();
#   4. a number literal of two or more digits (every hex literal counts)
#      inside the brackets of S(...), V(...), ScriptSlots[...] or
#      LevelVars[...], nested brackets included (`S(kFoo + 12)`, a test's
#      `ScriptSlots[472]`); one-digit offsets (`kFoo + 1`) are fine.
# Comments and string literals are not read; ImageSlots[...] is no slot
# index.
#
#   scripts/check-slots.sh [ROOT]   prints file:line: what: text for each finding
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

mapfile -t files < <(find src/levels tests/level* -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)

perl -e '
use strict;
use warnings;
my $literal = qr/(?<![\w.])(?:0[xX][0-9a-fA-F]+|[0-9]{2,})[uUlL]*(?![\w.])/;
my $cv = qr/\b(?:const|volatile)\b/;
my (%text, %code, %typed);
for my $file (@ARGV) {
  open(my $in, "<", $file) or die "$file: $!\n";
  local $/;
  $text{$file} = <$in>;
  close($in);
  # Comments and string or character literals blanked, line breaks kept, so
  # that offsets still give the line.
  my $code = $text{$file};
  $code =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27}{
    my $m = $&; $m =~ s/[^\n]/ /g; $m
  }gse;
  $code{$file} = $code;
  # decltype(...) stands for the type it names: the word Slot, padded; one
  # of more than a name (`decltype(&x)`, `decltype((x))`, `decltype(*p)`) may
  # be a pointer or a reference, and stands for `Slot*`.
  my $typed = $code;
  while ($typed =~ /\bdecltype\s*\(/g) {
    my ($from, $open) = ($-[0], $+[0]);
    my ($i, $depth) = ($open, 1);
    for (; $i < length($typed) && $depth > 0; ++$i) {
      my $c = substr($typed, $i, 1);
      ++$depth if $c =~ /[\[({]/;
      --$depth if $c =~ /[\])}]/;
    }
    my $name_only = substr($typed, $open, $i - 1 - $open) =~ /^\s*[\w:]+(?:\s*(?:\.|->)\s*\w+)*\s*$/;
    my $blank = substr($typed, $from, $i - $from);
    $blank =~ s/[^\n]/ /g;
    substr($blank, 0, 5) = $name_only ? "Slot " : "Slot*";
    substr($typed, $from, $i - $from) = $blank;
    pos($typed) = $from + 5;
  }
  $typed{$file} = $typed;
}
# A pointer or reference made of a type: a `*` or `&` in it, or a trait that
# adds one (std::add_pointer_t<T>, std::add_lvalue_reference<T>::type, ...).
my $indirect = qr/[*&]|\badd_(?:pointer|lvalue_reference|rvalue_reference)(?:_t)?\b/;
# The declarators of a typedef, split at its commas outside brackets: the
# name of each (in brackets or not: `(*F)(int)`, `(R)`) and its type, the
# type specifiers of the first with the `*`, `&` and brackets of its own
# declarator, the name taken out.
sub typedef_names {
  my ($body) = @_;
  my @parts = ("");
  my $depth = 0;
  for my $c (split(//, $body)) {
    ++$depth if $c =~ /[\[(<{]/;
    --$depth if $c =~ /[\])>}]/;
    if ($c eq "," && $depth == 0) { push(@parts, ""); next; }
    $parts[-1] .= $c;
  }
  my ($base, @named);
  for my $part (@parts) {
    my $name = $part =~ /\(\s*(?:(?:[*&]|\b(?:const|volatile)\b)\s*)*(\w+)\s*\)/ ? $1
             : $part =~ /(\w+)\s*(?:\[[^\]]*\]\s*)*$/ ? $1 : "";
    next if $name eq "";
    my ($before, $after) = $part =~ /^(.*)\b$name\b(.*)$/s;
    if (!defined($base)) {
      # The type specifiers end where the declarator starts: at its first
      # `*`, `&` or bracket, or at the name.
      ($base) = $before =~ /^([^*&(]*)/;
      $before = substr($before, length($base));
    }
    push(@named, [$name, "$base $before $after"]);
  }
  return @named;
}
# The aliases (using X = ...; typedef ... X, ...;) in the files read whose
# type names a slot type or another such alias: they name a slot type too,
# and a pointer or reference to one when their type is one (or names such
# an alias). An alias template whose type is a pointer or reference
# (`template <class T> using Ptr = T*;`) makes one of any type it is given.
my %slot_name = (Slot => 1, LevelVar => 1);
my %indirect_name;
for (my $grew = 1; $grew;) {
  $grew = 0;
  my $names = join("|", sort keys %slot_name);
  my $indirect_names = join("|", sort keys %indirect_name) || "(?!)";
  for my $file (@ARGV) {
    my @aliases;
    while ($typed{$file} =~ /(\btemplate\s*<[^;{}]*>\s*)?\busing\s+(\w+)\s*=([^;]*);|\btypedef\b([^;]*);/g) {
      if (defined($2)) { push(@aliases, [$2, $3, defined($1)]); }
      else { push(@aliases, map { [@$_, 0] } typedef_names($4)); }
    }
    for my $alias (@aliases) {
      my ($name, $type, $template) = @$alias;
      my $indirect = $type =~ $indirect || $type =~ /\b(?:$indirect_names)\b/;
      if ($template && $indirect && !$indirect_name{$name}) {
        $indirect_name{$name} = 1;
        $grew = 1;
      }
      next if $type !~ /\b(?:$names)\b/;
      if (!$slot_name{$name}) {
        $slot_name{$name} = 1;
        $grew = 1;
      }
      if (!$indirect_name{$name} && $indirect) {
        $indirect_name{$name} = 1;
        $grew = 1;
      }
    }
  }
}
my $slot_word = "\\b(?:" . join("|", sort keys %slot_name) . ")\\b";
$slot_word = qr/$slot_word/;
my $indirect_word = "\\b(?:" . (join("|", sort keys %indirect_name) || "(?!)") . ")\\b";
$indirect_word = qr/$indirect_word/;
my $findings = 0;
for my $file (@ARGV) {
  my $code = $code{$file};
  my @lines = split(/\n/, $text{$file}, -1);
  my $is_slots_h = $file =~ m{^src/levels/[^/]+/slots\.h$};
  my $is_kit_slots_h = $file eq "src/levels/common/slots.h";
  my $is_level_code = $file =~ m{^src/levels/};
  # An image slot is no script slot.
  1 while $code =~ s{ImageSlots(\s*)\[([^\[\]]*)\]}{"ImageSlots" . $1 . " " . (" " x length($2)) . " "}e;
  my %hit;  # line number => what was found there
  my $report = sub {
    my ($pos, $what) = @_;
    my $line = 1 + (substr($code, 0, $pos) =~ tr/\n//);
    $hit{$line} //= $what;
  };
  # The end of the bracket opened just before $start (its closing bracket
  # included).
  my $past_brackets = sub {
    my ($text, $start) = @_;
    my $depth = 1;
    my $i = $start;
    for (; $i < length($text) && $depth > 0; ++$i) {
      my $c = substr($text, $i, 1);
      ++$depth if $c =~ /[\[({]/;
      --$depth if $c =~ /[\])}]/;
    }
    return $i;
  };
  # 1. A number made a slot or flag outside the slots.h files.
  if ($is_level_code && !$is_slots_h) {
    while ($code =~ /\b(?:SlotNumber|LevelVarNumber)\b/g) {
      $report->($-[0], "SlotNumber or LevelVarNumber in level code outside the slots.h files");
    }
  }
  # 2. A slot type where a slot can be made from the bytes of something else.
  if (!$is_kit_slots_h) {
    my $typed = $typed{$file};
    1 while $typed =~ s{ImageSlots(\s*)\[([^\[\]]*)\]}{"ImageSlots" . $1 . " " . (" " x length($2)) . " "}e;
    # a. ..._cast<...>: the angle brackets up to the one that closes them.
    while ($typed =~ /\w*_cast\s*</g) {
      my ($at, $open) = ($-[0], $+[0]);
      my ($i, $depth) = ($open, 1);
      for (; $i < length($typed) && $depth > 0; ++$i) {
        my $c = substr($typed, $i, 1);
        ++$depth if $c eq "<";
        --$depth if $c eq ">";
        last if $c eq ";";
      }
      my $inside = substr($typed, $open, $i - $open);
      $report->($at, "a cast to a type that names Slot or LevelVar") if $inside =~ $slot_word;
      pos($typed) = $open;
    }
    # b. Round brackets, with none inside, that name a slot type and end in
    # * or &: (T*) or (T&), or a parameter list whose last parameter is
    # unnamed; or that hold only a type of such a pointer or reference: an
    # alias of one, (std::add_pointer_t<T>), (typename
    # std::add_pointer<T>::type), (decltype(&x)). A declarator of nothing
    # but * and & in brackets, with the array bounds after it (`T(*)`,
    # `T(&)[1]`, `T(* const)[2]`), is read as its * or &, so that
    # (T(*)) and (T(&)[1]) end in one too; no expression holds such brackets.
    1 while $typed =~ s{\((?=[^()]*[*&])(?:\s|[*&]|$cv)*\)(?:\s*\[[^\[\]]*\])*}{
      (my $marks = $&) =~ s/[^*&\n]/ /g; $marks
    }ge;
    my $type_only = qr/^\s*(?:$cv\s*)*(?:typename\s+)?(?:::)?\w+(?:\s*::\s*\w+)*\s*(?:<[^;{}]*>\s*(?:::\s*\w+\s*)?)?[*&\s]*(?:$cv\s*)*$/;
    while ($typed =~ /\(([^()]*)\)/g) {
      my ($at, $inside) = ($-[0], $1);
      next unless $inside =~ $slot_word;
      next unless $inside =~ /[*&]\s*(?:$cv\s*)*$/ || ($inside =~ $type_only && ($inside =~ $indirect || $inside =~ $indirect_word));
      $report->($at, "a pointer or reference type of Slot or LevelVar in round brackets");
    }
  }
  # 3. The arrays themselves in level code, but for the kit that wraps them.
  if ($is_level_code && !$is_kit_slots_h) {
    while ($code =~ /\b(?:ScriptSlots|LevelVars)\b/g) {
      $report->($-[0], "ScriptSlots or LevelVars in level code past S() and V()");
    }
  }
  # 4. S(...), V(...), ScriptSlots[...] and LevelVars[...]: the bracketed
  # index, nested brackets included.
  while ($code =~ /(?<![\w.>])(?:ScriptSlots\s*\[|LevelVars\s*\[|[SV]\s*\()/g) {
    my $start = pos($code);
    my $end = $past_brackets->($code, $start);
    my $inside = substr($code, $start, $end - 1 - $start);
    while ($inside =~ /$literal/g) { $report->($start + $-[0], "a number of two or more digits in a slot index"); }
    pos($code) = $start;
  }
  for my $line (sort { $a <=> $b } keys %hit) {
    printf "%s:%d: %s: %s\n", $file, $line, $hit{$line}, $lines[$line - 1];
    ++$findings;
  }
}
my $checks = "SlotNumber or LevelVarNumber in level code outside the slots.h files; outside src/levels/common/slots.h, a type naming Slot or LevelVar (itself, by a decltype or by an alias: a using or any declarator of a typedef in the files read) in the angle brackets of a ..._cast, or as a pointer or reference type in round brackets (ending in * or &, or, alone in the brackets, an alias of one, an alias template of a pointer or reference given one, a decltype of more than a name, or std::add_pointer or std::add_..._reference of one, by its _t or its ::type; a bracketed declarator of only * or &, array bounds after it, counted as that * or &: (Slot(*)), (Slot(&)[1])); ScriptSlots or LevelVars in level code past S() and V(); a number of two or more digits in the brackets of S(), V(), ScriptSlots[] or LevelVars[]";
if ($findings) {
  printf "check-slots: %d line(s) above, in the level code (src/levels) or the level tests (tests/level*), of: %s\n", $findings, $checks;
  exit 1;
}
print "check-slots: none, in the level code (src/levels) and the level tests (tests/level*), of: $checks\n";
' "${files[@]}"
