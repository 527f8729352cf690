#!/usr/bin/env bash
# Fails on a script slot or level flag given by its number in the level code or
# the level tests: every slot has a name in its level's slots.h.
#
# A finding is a number literal of two or more digits (every hex literal
# counts) anywhere inside the brackets of ScriptSlots[...], LevelVars[...] or
# the kit's S(...), nested brackets included, or in the value of a field or
# variable whose name ends in _slot (`.state_slot = 91`, `x_slot = 12`).
# One-digit offsets such as `kFoo + 1` or `kFoo + 4 * b` are fine. Comments and
# string literals are not read.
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
  # ScriptSlots[...], LevelVars[...] and S(...): the bracketed index, nested
  # brackets included.
  while ($code =~ /(?<![\w.>])(?:ScriptSlots\s*\[|LevelVars\s*\[|S\s*\()/g) {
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
  printf "check-slots: %d line(s) give a slot by its number\n", $findings;
  exit 1;
}
print "check-slots: every slot is given by its name\n";
' "${files[@]}"
