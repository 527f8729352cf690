/*
 * Turns the manual's UTF-8 lines into single-byte code page 437 text with CR LF after each line.
 * ManualText walks kLines in order, AppendLine decodes each line character by character, and
 * ToCodePage437 maps each character to exactly one byte. TABs and other ASCII pass through
 * unchanged, so the file holds one byte per decoded character plus two per line.
 */
#include "gen/frontend_manual.h"

#include <string>
#include <string_view>

namespace mkdata {
namespace {

// The manual, written in UTF-8 here and stored in code page 437.
constexpr std::string_view kLines[] = {
    "VELDORANTH - DEMO",
    "=================",
    "",
    "Anleitung zur Demo-Version",
    "",
    "1. Die Geschichte",
    "-----------------",
    "",
    "Im Tal von Veldoranth ist es still geworden. Seit der alte Zauberer",
    "verschwunden ist, wagt sich niemand mehr in die Nähe des Spukhauses am",
    "Ende des Dorfes. Nur ein junger Held fasst sich ein Herz: er will",
    "herausfinden, was hinter den knarrenden Türen und den flackernden",
    "Lichtern vor sich geht.",
    "",
    "In dieser Demo spielst Du den dritten Level des Spiels, das Spukhaus,",
    "mit seinen drei Abschnitten. Geister, Fallen und ein gewaltiger Endgegner",
    "warten auf Dich.",
    "",
    "2. Start",
    "--------",
    "",
    "Nach dem Start erscheint das Hauptmenü. Mit den Pfeiltasten wählst Du",
    "einen Eintrag, mit ENTER bestätigst Du ihn.",
    "",
    "\tVeldoranth starten\tstartet das Spiel",
    "\tAnleitung lesen\t\tzeigt diesen Text",
    "\tFestplatte\t\tkopiert die Demo auf Deine Festplatte",
    "\tPunktzahl lesen\t\tliest eine gespeicherte Punktzahl",
    "\tSoundkarte\t\twählt Deine Soundkarte",
    "\tEnde\t\t\tbeendet das Programm",
    "",
    "3. Systemvoraussetzungen",
    "------------------------",
    "",
    "Die Demo benötigt einen PC mit 386er Prozessor oder besser, 8 MB",
    "Hauptspeicher (davon mindestens 5 MB frei) und eine VESA-fähige",
    "Grafikkarte. Eine Soundkarte (Soundblaster, Soundblaster Pro oder",
    "Soundblaster 16) ist nicht nötig, macht das Spiel aber schöner.",
    "",
    "4. Steuerung",
    "------------",
    "",
    "Tastatur:",
    "\tPfeil links / rechts\tgehen",
    "\tLeertaste\t\tspringen",
    "\tPfeil runter\t\tducken",
    "\tSTRG\t\t\tschießen",
    "\tALT\t\t\tGegenstand wählen",
    "\tA\t\t\tGegenstand benutzen",
    "\tESC\t\t\tSpiel abbrechen",
    "",
    "Joystick:",
    "\tKnüppel\t\t\tgehen, springen und ducken",
    "\tKnopf 1\t\t\tschießen",
    "\tKnopf 2\t\t\tGegenstand wählen",
    "",
    "Im Titelmenü kannst Du die Tasten frei belegen und den Joystick",
    "kalibrieren. Die Belegung gilt bis zum Ende des Programms.",
    "",
    "5. Der Bildschirm",
    "-----------------",
    "",
    "Unter dem Spielfeld liegt die Statusleiste. Dort siehst Du:",
    "",
    "\t- Deine Energie und Dein Gesicht, das mit der Energie blasser wird,",
    "\t- die Zahl Deiner Leben,",
    "\t- Deine Punktzahl,",
    "\t- die gesammelten Gegenstände in der Inventarleiste,",
    "\t- im Kampf die Energie des Gegners.",
    "",
    "6. Gegenstände",
    "--------------",
    "",
    "Manche Gegenstände wirken sofort, wenn Du sie berührst: Herzen geben",
    "Energie zurück, Münzen bringen Punkte, ein kleiner Held schenkt Dir ein",
    "Leben. Andere wandern in die Inventarleiste. Mit der Wahltaste schaltest",
    "Du durch die Leiste, mit der Benutzen-Taste setzt Du den gewählten",
    "Gegenstand ein. Waffen wechseln Deinen Schuss, Schlüssel öffnen Türen.",
    "",
    "Achtung: Ein Schutzengel begleitet Dich nur eine kurze Zeit lang. Solange er bei Dir ist, können Dir Gegner "
    "nichts anhaben.",
    "",
    "7. Gegner und Fallen",
    "--------------------",
    "",
    "Im Spukhaus lauern Gespenster, Fledermäuse, Spinnen und lebende",
    "Rüstungen. Manche brauchen mehrere Treffer. Achte auf herabfallende",
    "Kronleuchter, auf Stacheln im Boden und auf Dielen, die unter Dir",
    "nachgeben. Am Ende des dritten Abschnitts wartet der Herr des Hauses.",
    "",
    "8. Rücksetzpunkte",
    "-----------------",
    "",
    "Verlierst Du ein Leben, beginnst Du am letzten Rücksetzpunkt wieder,",
    "den Du erreicht hast. Hast Du kein Leben mehr, ist das Spiel vorbei.",
    "",
    "9. Punkte und Preisausschreiben",
    "-------------------------------",
    "",
    "Für jeden besiegten Gegner und jeden gesammelten Gegenstand gibt es",
    "Punkte. Hast Du den Demo-Level ganz durchgespielt, kannst Du Deine",
    "Punktzahl auf einer formatierten Diskette in Laufwerk A: speichern",
    "lassen. Die Punktzahl wird verschlüsselt gespeichert, Dateien auf der",
    "Diskette bleiben erhalten. Mit \"Abgespeicherte Punktzahl lesen\" kannst",
    "Du die Punktzahl im Hauptmenü wieder anzeigen lassen.",
    "",
    "Die Teilnahmebedingungen des Preisausschreibens stehen vor dem Start des Spiels auf dem Bildschirm.",
    "",
    "10. Installation",
    "----------------",
    "",
    "Die Demo läuft direkt von der CD. Wer sie lieber von der Festplatte",
    "startet, wählt im Hauptmenü \"Veldoranth auf Festplatte kopieren\".",
    "Die Installation braucht 40 MB freien Platz und legt ein Verzeichnis",
    "mit dem Programm und seinen Daten an.",
    "",
    "Tabelle der Dateien:                                                       \tdiese Spalte ist nicht mehr zu sehen",
    "",
    "11. Probleme",
    "------------",
    "",
    "Bleibt der Ton aus, prüfe im Hauptmenü die Einstellungen der",
    "Soundkarte (Adresse, IRQ und DMA-Kanal). Läuft das Bild unruhig, hilft",
    "der Kalibrierungsbildschirm beim ersten Start.",
    "",
    "Viel Spaß mit VELDORANTH !",
};

// Maps the German umlauts and ß to their code page 437 bytes; ASCII passes unchanged and any other
// code point from 0x80 upward becomes '?'.
char ToCodePage437(char32_t c) {
  switch (c) {
    case U'ä': return '\x84';
    case U'ö': return '\x94';
    case U'ü': return '\x81';
    case U'Ä': return '\x8E';
    case U'Ö': return '\x99';
    case U'Ü': return '\x9A';
    case U'ß': return '\xE1';
    default: return c < 0x80 ? static_cast<char>(c) : '?';
  }
}

// Decodes the UTF-8 of one line (two-byte sequences are all it holds).
void AppendLine(formats::Bytes& out, std::string_view line) {
  // The index also advances inside the body when a two-byte sequence is consumed.
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Read as unsigned char so bytes above 0x7F are not negative in the tests below.
    const auto b = static_cast<unsigned char>(line[i]);
    char32_t c = b;
    // A lead byte 110xxxxx takes the next byte's low six bits: "ä" is C3 A4, giving (0x03 << 6) |
    // 0x24 = 0xE4, which maps to 0x84. A lead at the line's end, a lead of a longer sequence and
    // each stray continuation byte keep their own value of 0x80 or more and so each become '?'.
    if ((b & 0xE0) == 0xC0 && i + 1 < line.size()) c = char32_t((b & 0x1F) << 6 | (line[++i] & 0x3F));
    // Each decoded character yields exactly one output byte.
    out.push_back(static_cast<std::uint8_t>(ToCodePage437(c)));
  }
  // Every line ends in CR LF, the last one too; an empty entry yields only these two bytes.
  out.push_back('\r');
  out.push_back('\n');
}

}  // namespace

formats::Bytes ManualText() {
  formats::Bytes out;
  // Lines are joined with nothing but their own CR LF endings, and the result is the whole file's
  // content.
  for (std::string_view line : kLines) AppendLine(out, line);
  return out;
}

}  // namespace mkdata
