#!/usr/bin/env bash
# What the compiler cannot see of the levels' script slots and level flags.
# A slot (`Slot`) or flag (`LevelVar`) is a type of the level kit
# (src/levels/common/slots.h), so a bare number handed to a routine, field or
# table that holds one does not build. This scan reports the rest, in the
# level code (src/levels) and the level tests (tests/level*):
#   1. SlotNumber or LevelVarNumber in level code outside the slots.h files:
#      a number made a slot anywhere but where the slots are named (a test
#      may name scratch slots of its own);
#   2. ScriptSlots or LevelVars named in src/levels outside the kit's
#      slots.h: level code reads and writes them through S() and V();
#   3. a number literal of two or more digits (every hex literal counts)
#      inside the brackets of S(...), V(...), ScriptSlots[...] or
#      LevelVars[...], nested brackets included (`S(kFoo + 12)`, a test's
#      `ScriptSlots[472]`), or in the value of a field or variable whose name
#      ends in _slot (`x_slot = 12`); one-digit offsets (`kFoo + 1`) are fine.
# Comments and string literals are not read.
#
#   scripts/check-slots.sh [ROOT]   prints file:line:text for each finding
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

mapfile -t files < <(find src/levels tests/level* -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)

perl -e '
use strict;
use warnings;
my $literal = qr/(?<![\w.])(?:0[xX][0-9a-fA-F]+|[0-9]{2,})[uUlL]*(?![\w.])/;
my $findings = 0;
for my $file (@ARGV) {
  open(my $in, "<", $file) or die "$file: $!\n";
  local $/;
  my $text = <$in>;
  close($in);
  my @lines = split(/\n/, $text, -1);
  my $is_slots_h = $file =~ m{^src/levels/[^/]+/slots\.h$};
  my $is_level_code = $file =~ m{^src/levels/};
  # Comments and string or character literals blanked, line breaks kept, so
  # that offsets still give the line.
  my $code = $text;
  $code =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27}{
    my $m = $&; $m =~ s/[^\n]/ /g; $m
  }gse;
  # An image slot is no script slot.
  1 while $code =~ s{ImageSlots(\s*)\[([^\[\]]*)\]}{"ImageSlots" . $1 . " " . (" " x length($2)) . " "}e;
  my %hit;  # line number => 1
  my $report = sub {
    my ($pos) = @_;
    my $line = 1 + (substr($code, 0, $pos) =~ tr/\n//);
    $hit{$line} = 1;
  };
  # 1. A number made a slot or flag outside the slots.h files.
  if ($is_level_code && !$is_slots_h) {
    while ($code =~ /\b(?:SlotNumber|LevelVarNumber)\b/g) { $report->($-[0]); }
  }
  # 2. The arrays themselves in level code, but for the kit that wraps them.
  if ($is_level_code && $file ne "src/levels/common/slots.h") {
    while ($code =~ /\b(?:ScriptSlots|LevelVars)\b/g) { $report->($-[0]); }
  }
  # 3. S(...), V(...), ScriptSlots[...] and LevelVars[...]: the bracketed
  # index, nested brackets included.
  while ($code =~ /(?<![\w.>])(?:ScriptSlots\s*\[|LevelVars\s*\[|[SV]\s*\()/g) {
    my $start = pos($code);
    my $depth = 1;
    my $i = $start;
    for (; $i < length($code) && $depth > 0; ++$i) {
      my $c = substr($code, $i, 1);
      ++$depth if $c =~ /[\[(]/;
      --$depth if $c =~ /[\])]/;
    }
    my $inside = substr($code, $start, $i - 1 - $start);
    while ($inside =~ /$literal/g) { $report->($start + $-[0]); }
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
    while ($value =~ /$literal/g) { $report->($start + $-[0]); }
    pos($code) = $start;
  }
  for my $line (sort { $a <=> $b } keys %hit) {
    printf "%s:%d:%s\n", $file, $line, $lines[$line - 1];
    ++$findings;
  }
}
if ($findings) {
  printf "check-slots: %d line(s) above make a slot from a number in level code outside slots.h, reach ScriptSlots or LevelVars past S() and V() in level code, or give a slot index a number of two or more digits\n", $findings;
  exit 1;
}
print "check-slots: no slot is made from a number in level code outside slots.h, level code reaches ScriptSlots and LevelVars only through S() and V(), and no slot index holds a number of two or more digits\n";
' "${files[@]}"
