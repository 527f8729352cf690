#!/usr/bin/env bash
# What the compiler cannot see of the levels' script slots and level flags.
# A slot (`Slot`) or flag (`LevelVar`) is a type of the level kit
# (src/levels/common/slots.h), so a bare number handed to a routine, field or
# table that holds one does not build, nor does a slot or flag compared with
# a number by == or !=. This scan reads the level code (src/levels) and the
# level tests (tests/level*) and reports:
#   1. SlotNumber or LevelVarNumber in level code outside the slots.h files
#      (a test may name scratch slots of its own with them);
#   2. a Slot or LevelVar made by a cast or construction, anywhere but in
#      src/levels/common/slots.h, which defines SlotNumber and LevelVarNumber
#      by one: `Slot{...}`, `Slot(...)`, `Slot name{...}` (any declarator of
#      a list), `(Slot)...` unless a name (but `return`, `throw`, `case`,
#      `else`, `do`) or a closing bracket right before the `(` makes it a
#      parameter list, `F<Slot>(...)` or `F<Slot>{...}` for any
#      template F (`static_cast`, `reinterpret_cast<Slot&>`, `std::bit_cast`,
#      ...), and the aliases `using X = Slot;` and `typedef Slot X;`; each
#      with any spacing or line breaks, with `const`, `volatile`, `enum` or
#      `::` in the type, or `decltype(...)` in place of it; the same for
#      LevelVar. A function type (`Slot(int)`, `<Slot()>`), a declarator in
#      brackets (`Slot (&name)[n]`) and a trailing return type (`-> Slot {`)
#      are not reported;
#   3. ScriptSlots or LevelVars named in src/levels outside the kit's
#      slots.h: level code reads and writes them through S() and V();
#   4. a number literal of two or more digits (every hex literal counts)
#      inside the brackets of S(...), V(...), ScriptSlots[...] or
#      LevelVars[...], nested brackets included (`S(kFoo + 12)`, a test's
#      `ScriptSlots[472]`), or in the value of a field or variable whose name
#      ends in _slot (`x_slot = 12`); one-digit offsets (`kFoo + 1`) are fine.
# Comments and string literals are not read. A slot made as an offset from a
# named one (`kFoo + 12`, the kit's operator+) is reported only inside the
# brackets of 4.
#
#   scripts/check-slots.sh [ROOT]   prints file:line: what: text for each finding
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

mapfile -t files < <(find src/levels tests/level* -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)

perl -e '
use strict;
use warnings;
my $literal = qr/(?<![\w.])(?:0[xX][0-9a-fA-F]+|[0-9]{2,})[uUlL]*(?![\w.])/;
# The slot types, as a cast or construction may spell them.
my $cv = qr/\b(?:const|volatile)\b/;
my $type = qr/(?:$cv\s*)*(?:\benum\s+)?(?:::\s*)?\b(?:Slot|LevelVar)\b(?:\s*$cv)*/;
my $type_ref = qr/$type\s*(?:[&*]\s*(?:$cv\s*)*)*/;
# A word of a parameter type in a function type (`Slot(int)`).
my $parameter_type = qr/\b(?:const|volatile|unsigned|signed|int|char|short|long|bool|float|double|void|auto|Slot|LevelVar|(?:std::)?\w+_t)\b/;
# Words that may follow a declarator or a parameter list, never a name
# declared there.
my %keyword = map { $_ => 1 } qw(const volatile noexcept override final throw requires mutable try else do
  return case sizeof alignof decltype typeid);
my $findings = 0;
for my $file (@ARGV) {
  open(my $in, "<", $file) or die "$file: $!\n";
  local $/;
  my $text = <$in>;
  close($in);
  my @lines = split(/\n/, $text, -1);
  my $is_slots_h = $file =~ m{^src/levels/[^/]+/slots\.h$};
  my $is_kit_slots_h = $file eq "src/levels/common/slots.h";
  my $is_level_code = $file =~ m{^src/levels/};
  # Comments and string or character literals blanked, line breaks kept, so
  # that offsets still give the line.
  my $code = $text;
  $code =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27}{
    my $m = $&; $m =~ s/[^\n]/ /g; $m
  }gse;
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
    my ($start) = @_;
    my $depth = 1;
    my $i = $start;
    for (; $i < length($code) && $depth > 0; ++$i) {
      my $c = substr($code, $i, 1);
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
  # 2. A cast or construction that spells a slot type.
  if (!$is_kit_slots_h) {
    my $cast = "a Slot or LevelVar made by a cast or construction";
    # decltype(...) stands for the type it names.
    my $typed = $code;
    while ($typed =~ /\bdecltype\s*\(/g) {
      my ($from, $to) = ($-[0], $past_brackets->($+[0]));
      my $blank = substr($typed, $from + 4, $to - $from - 4);
      $blank =~ s/[^\n]/ /g;
      substr($typed, $from, $to - $from) = "Slot" . $blank;
      pos($typed) = $from + 4;
    }
    # Slot{...} and Slot(...), but a trailing return type (`-> Slot {`), a
    # conversion function, a declarator in brackets (`Slot (&name)[n]`) and a
    # function type (`Slot(int)`, `<Slot()>`).
    while ($typed =~ /(?:::\s*)?\b(?:Slot|LevelVar)\s*([({])/g) {
      my $at = $-[0];
      if ($1 eq "(") {
        my $open = $+[0];
        next if substr($typed, $open) =~ /^\s*[&*]+\s*\w*\s*\)\s*[\[(]/;
        my $close = $past_brackets->($open);
        my $inside = substr($typed, $open, $close - 1 - $open);
        next if $inside =~ /^\s*$/ && substr($typed, $close) =~ /^\s*>/;
        next if $inside =~ /\w/ && $inside =~ /^(?:[\s,&*]|$parameter_type)*$/;
      }
      next if substr($typed, 0, $at) =~ /(?:\benum|->|\boperator)\s*$/;
      $report->($at, $cast);
    }
    # Slot name{...}: every declarator of the declaration the type begins.
    while ($typed =~ /\b(?:Slot|LevelVar)\b(?:\s*$cv)*\s*(?:[&*]\s*(?:$cv\s*)*)*(?=\s*[A-Za-z_])/g) {
      my $i = pos($typed);
      while ($i < length($typed)) {
        my $rest = substr($typed, $i);
        if ($rest =~ /^([A-Za-z_]\w*)(\s*)/) {
          my ($word, $space) = ($1, $2);
          if (!$keyword{$word} && substr($rest, length($word) + length($space), 1) eq "{") {
            $report->($i, $cast);
            $i = $past_brackets->($i + length($word) + length($space) + 1);
          } else {
            $i += length($word) + length($space);
          }
          next;
        }
        my $c = substr($typed, $i, 1);
        if ($c eq "(" || $c eq "[") { $i = $past_brackets->($i + 1); next; }
        if ($c eq "=" && substr($typed, $i + 1, 1) ne "=") {
          # The initializer, up to the next declarator or the end.
          for (++$i; $i < length($typed); ++$i) {
            my $d = substr($typed, $i, 1);
            if ($d =~ /[\[({]/) { $i = $past_brackets->($i + 1) - 1; next; }
            last if $d =~ /[,;)\]}]/;
          }
          next;
        }
        last if $c =~ /[{;)\]}>:]/;
        ++$i;
      }
    }
    # A template of the type alone called: static_cast<Slot>(...) and the like.
    while ($typed =~ /<\s*$type_ref\s*>\s*[({]/g) { $report->($-[0], $cast); }
    # (Slot)... : a C cast, where no name or bracket before it makes it a
    # parameter list (`f(Slot)`, `void (Slot)`, `(*)(Slot)`, `sizeof(Slot)`).
    while ($typed =~ /\(\s*$type_ref\s*\)\s*(?=[\w(\-+~!*&{])/g) {
      my $at = $-[0];
      next if substr($typed, $+[0], 2) eq "->";
      my $before = substr($typed, 0, $at);
      if ($before =~ /(\w+)\s*$/) { next unless $1 =~ /^(?:return|throw|case|co_return|co_yield|co_await|else|do)$/; }
      next if $before =~ /[)\]>]\s*$/;
      $report->($at, $cast);
    }
    # An alias, under which the type would no longer be spelled.
    while ($typed =~ /\busing\s+\w+\s*=\s*$type_ref\s*;|\btypedef\s+$type_ref\s*\w+\s*;/g) {
      $report->($-[0], "an alias of Slot or LevelVar");
    }
  }
  # 3. The arrays themselves in level code, but for the kit that wraps them.
  if ($is_level_code && !$is_kit_slots_h) {
    while ($code =~ /\b(?:ScriptSlots|LevelVars)\b/g) {
      $report->($-[0], "ScriptSlots or LevelVars in level code past S() and V()");
    }
  }
  my $number = "a number of two or more digits in a slot index";
  # 4. S(...), V(...), ScriptSlots[...] and LevelVars[...]: the bracketed
  # index, nested brackets included.
  while ($code =~ /(?<![\w.>])(?:ScriptSlots\s*\[|LevelVars\s*\[|[SV]\s*\()/g) {
    my $start = pos($code);
    my $end = $past_brackets->($start);
    my $inside = substr($code, $start, $end - 1 - $start);
    while ($inside =~ /$literal/g) { $report->($start + $-[0], $number); }
    pos($code) = $start;
  }
  # name_slot = value: the value up to the next comma, semicolon or closing
  # bracket at its own depth.
  while ($code =~ /\b\w+_slot\s*=(?!=)/g) {
    my $start = pos($code);
    my $depth = 0;
    my $i = $start;
    for (; $i < length($code); ++$i) {
      my $c = substr($code, $i, 1);
      if ($c =~ /[\[({]/) { ++$depth; next; }
      if ($c =~ /[\])}]/) { last if $depth == 0; --$depth; next; }
      last if $depth == 0 && ($c eq "," || $c eq ";");
    }
    my $value = substr($code, $start, $i - $start);
    while ($value =~ /$literal/g) { $report->($start + $-[0], $number); }
    pos($code) = $start;
  }
  for my $line (sort { $a <=> $b } keys %hit) {
    printf "%s:%d: %s: %s\n", $file, $line, $hit{$line}, $lines[$line - 1];
    ++$findings;
  }
}
if ($findings) {
  printf "check-slots: %d line(s) above, in the level code (src/levels) or the level tests (tests/level*): SlotNumber or LevelVarNumber in level code outside the slots.h files, a Slot or LevelVar made by one of the casts or constructions this script lists outside src/levels/common/slots.h, ScriptSlots or LevelVars in level code past S() and V(), or a number of two or more digits in a slot index (S(), V(), ScriptSlots[], LevelVars[] or a _slot value)\n", $findings;
  exit 1;
}
print "check-slots: in the level code (src/levels) and the level tests (tests/level*): SlotNumber and LevelVarNumber stand in level code only in the slots.h files, none of the casts or constructions this script lists makes a Slot or LevelVar outside src/levels/common/slots.h, level code reaches ScriptSlots and LevelVars only through S() and V(), and no slot index (S(), V(), ScriptSlots[], LevelVars[] or a _slot value) holds a number of two or more digits\n";
' "${files[@]}"
