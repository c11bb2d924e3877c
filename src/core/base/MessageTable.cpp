/*
 * Keeps the program's texts as numbered entries and fills their %1..%9 placeholders. Every table
 * begins as a copy of one built-in German list, and replaceAll can swap in another language's
 * lines wholesale. Lookups by index never fail: a negative or too-large index gives an empty
 * string. entryText joins the parts: it reads the caller's table first, falls back to the built-in
 * entry when that line is empty or missing, and then fills in the values. The built-in list is a
 * function-local static shared by every table, by builtInText and, through it, by what() of a
 * MessageError.
 */
#include "base/MessageTable.h"

#include "base/EntryText.h"

namespace powerball {

// The index of each string is its identity. The default constructor copies this list, and callers
// ask for entries only by number, so a line added or removed in the middle moves every later entry
// to a different text, here and in any replacement list laid out by the same numbers. Empty
// strings, as at 13..15, 27, 44 and 77..79, keep their places. Some texts repeat under different
// indexes, such as "Ziehungen" at 32, 53 and 176; each is its own entry, and a translation may
// word them differently. Entries that begin or end with a space are returned with those spaces.
const std::vector<std::string>& MessageTable::builtIn() {
    // Entries 13, 14, 15, 27, 44 and 70..79 are reserved; they keep their places so that the
    // indexes of the others stay fixed.
    static const std::vector<std::string> entries{
        "Soll die Analyse der Datenbank jetzt ab dem ",                                  // 0
        " durchgeführt werden??",                                                        // 1
        "Die aktuellen Tipps werden dabei ersetzt – Strg+Z holt sie danach zurück.",     // 2
        "Bei wievielen Zahlen Übereinstellung stoppen?",                                 // 3
        "Ziehungsergebnis vergleichen",                                                  // 4
        "Ein Treffer am  ",                                                              // 5
        " gefunden. Weiter?",                                                            // 6
        "Ziehung gefunden",                                                              // 7
        "Treffer von Ziehungen in der Datenbank",                                        // 8
        "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",                       // 9
        "Welche Powerballzahl wurde am längsten nicht gezogen?",                         // 10
        "Zahlen für Tipp ",                                                              // 11
        "Zahlen für Berechnung wählen",                                                  // 12
        "",                                                                              // 13
        "",                                                                              // 14
        "",                                                                              // 15
        "Fehler bei Eingabe der ZufallsZahl",                                            // 16
        "Soll die Analyse der Einstellungen jetzt ab dem ",                              // 17
        " durchgeführt werden??",                                                        // 18
        "Die aktuellen Tipps werden dabei ersetzt – Strg+Z holt sie danach zurück.",     // 19
        "Ihre Glückszahl (1-99999999)?",                                                 // 20
        "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!",                       // 21
        "Glückszahl ",                                                                   // 22
        " gesetzt",                                                                      // 23
        "Aktuelle Einstellung brachten",                                                 // 24
        "Zahlenverteilung des Tippes",                                                   // 25
        "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?", // 26
        "",                                                                              // 27
        "Velmars Dediv-Tipp für ",                                                       // 28
        "Tipp",                                                                          // 29
        "Powerball",                                                                     // 30
        "Anzahl ohne",                                                                   // 31
        "Ziehungen",                                                                     // 32
        "mit je",                                                                        // 33
        "Reihen",                                                                        // 34
        "Berechnung der Paarbildung",                                                    // 35
        "Berechnung der Dreiergruppenbildung",                                           // 36
        "Berechnung der Vierergruppenbildung",                                           // 37
        "Berechnung der Zahlenverteilung",                                               // 38
        "Berechnung der aussehenden Zahlen",                                             // 39
        "Berechnung der Nachbarzahlen der letzten Ziehung",                              // 40
        "Beginn der Tippberechnung",                                                     // 41
        "Stoppen",                                                                       // 42
        "Quersumme",                                                                     // 43
        "",                                                                              // 44
        "Keine Gewähr für die Richtigkeit der Zahlen!",                                  // 45
        "Zahlenverteilung",                                                              // 46
        "Wie oft wurden die einzelnen Sternenzahlen gezogen?",                           // 47
        "Bei wievielen Zahlen Übereinstellung stoppen?",                                 // 48
        "Tipp-Test",                                                                     // 49
        "Ein Treffer gefunden am:",                                                      // 50
        "Weiter?",                                                                       // 51
        "Ziehung gefunden",                                                              // 52
        "Ziehungen",                                                                     // 53
        "Paare gefunden",                                                                // 54
        "Dreier gefunden",                                                               // 55
        "Quersummenverteilung",                                                          // 56
        "Vierer gefunden",                                                               // 57
        "Ändern Sie die Parameter um 12 Tipps zuberechnen",                              // 58
        "Tipps wurden neu berechnet",                                                    // 59
        "Zufall",                                                                        // 60
        "Stop",                                                                          // 61
        "Zum Vergleich: so viele Reihen brächten reine Zufallstipps (erwartet)",         // 62
        "Reihen mit mindestens 3 Richtigen: ",                                           // 63
        " erzielt, bei reinem Zufall erwartet: ",                                        // 64
        "Wahrscheinlichkeit, dass Zufallstipps mindestens so gut abschneiden: ",         // 65
        "Zum Vergleich: so oft wäre es bei zufälligen Ziehungen zu erwarten",            // 66
        "Angehalten nach der Ziehung vom ",                                              // 67
        "Schritt ",                                                                      // 68
        " von ",                                                                         // 69
        // What the filters cost, the line under the calculation pages and its tooltip.
        "Diese Filter lassen %1 aller Reihen zu und hätten %2 der %3 Ziehungen seit %4 "
        "zugelassen (%5)",     // 70
        "etwa %1 (%2 bis %3)", // 71
        "Diese Filter lassen %1 aller Reihen zu; seit %2 gibt es keine Ziehung, an der sie sich "
        "messen lassen", // 72
        "…",             // 73
        "Genau gezählt über alle %1 möglichen Reihen. Jede Ziehung ist so beurteilt, als wäre "
        "der Tipp am Tag davor berechnet worden.", // 74
        "Geschätzt aus %1 zufälligen Reihen; in Klammern der Bereich, in dem der Anteil mit "
        "95 % Sicherheit liegt. Jede Ziehung ist so beurteilt, als wäre der Tipp am Tag davor "
        "berechnet worden.",                                                         // 75
        "Was die Filter kosten, lässt sich nicht berechnen: %1",                     // 76
        "",                                                                          // 77
        "",                                                                          // 78
        "",                                                                          // 79
        "Gewinnklasse: ",                                                            // 80
        "Gewinn: ",                                                                  // 81
        "mit Power Play: ",                                                          // 82
        "Chance: 1 zu ",                                                             // 83
        "Jackpot",                                                                   // 84
        "keine Gewinnklasse",                                                        // 85
        "Gewinnplan erst ab dem 07.10.2015 bekannt",                                 // 86
        "Gewinn des Tipps: ",                                                        // 87
        "Ziehungen seit 07.10.2015: ",                                               // 88
        ", Einsatz ",                                                                // 89
        ", gewonnen ",                                                               // 90
        ", Zufallsreihen erwartet (ohne Jackpot) ",                                  // 91
        "Mit Power Play ($1 mehr je Reihe): Einsatz ",                               // 92
        "Ziehungen importieren",                                                     // 93
        "Ziehungen (*.csv)",                                                         // 94
        " neue Ziehungen, ",                                                         // 95
        " geänderte, ",                                                              // 96
        " unverändert",                                                              // 97
        "Die geänderten Ziehungen ersetzen die gespeicherten.",                      // 98
        "Jetzt importieren?",                                                        // 99
        "Übersprungene Zeilen:",                                                     // 100
        "Zeile ",                                                                    // 101
        "Die Datei ändert keine Ziehung.",                                           // 102
        "erwartet werden ein Datum und sieben Zahlen, nicht %1",                     // 103
        "erwartet werden ein Datum, sechs Zahlen und ein Multiplikator, nicht %1",   // 104
        "%1 ist kein Datum der Form jjjj-mm-tt",                                     // 105
        "%1 ist kein Datum der Form mm/tt/jjjj",                                     // 106
        "%1 ist keine Zahl von 0 bis 255",                                           // 107
        "%1 sind nicht sechs Zahlen von 0 bis 255",                                  // 108
        "%1 ist kein Multiplikator von 0 bis 255",                                   // 109
        "%1 ist keine gültige Ziehung",                                              // 110
        "%1 ist keine Textdatei; die Tipps bleiben, wie sie waren.",                 // 111
        "%1 enthält keine Tippzeile; die Tipps bleiben, wie sie waren.",             // 112
        "%1: nur die ersten 12 Zeilen geladen, %2 weitere nicht.",                   // 113
        "%1 ist größer als %2 Bytes; nur der Anfang wurde gelesen.",                 // 114
        "Das Klickprogramm %1 konnte nicht gestartet werden: %2",                    // 115
        "%1 enthält ein NUL-Zeichen; das Klickprogramm startet nicht.",              // 116
        "letzte Zeile %1 ohne Zeilenende, die Datei wurde beim Lesen geschrieben",   // 117
        "%1 ist kein Ziehungstag (Mittwoch und Samstag, ab 23.08.2021 auch Montag)", // 118
        "%1 liegt nach dem heutigen Tag",                                            // 119
        "%1 steht zweimal mit verschiedenen Zahlen in der Datei",                    // 120
        "Ergebnisdatei: %1 Bytes empfangen",                                         // 121
        "%1 neue Ziehungen",                                                         // 122
        "Keine neuen Ziehungen: die Ergebnisdatei ist unverändert",                  // 123
        "Diese gespeicherten Ziehungen weichen von der Ergebnisdatei ab und wurden nicht ersetzt: "
        "%1. Mit „Importieren…“ lassen sie sich ersetzen.",                              // 124
        "Die Ergebnisdatei kann nicht geladen werden: %1. Es wurde nichts gespeichert.", // 125
        "Die Ergebnisdatei ist größer als %1 MiB; es wurde nichts gespeichert.",         // 126
        "Die Antwort ist keine öffentliche Ergebnisdatei (die Kopfzeile „Draw Date,Winning "
        "Numbers,Multiplier“ fehlt); es wurde nichts gespeichert.",       // 127
        "Laden der Ergebnisdatei gestoppt; es wurde nichts gespeichert.", // 128
        "Die Ergebnisdatei kam nicht innerhalb von %1 Sekunden; es wurde nichts gespeichert.", // 129
        // A row that is no tip, the undo of the draw maintenance, the import's count, the
        // draw analysis without a later draw and the chart's legend (130..145).
        "doppelt",                                                               // 130
        "ungültig",                                                              // 131
        "Die Zahl %1 steht zweimal in der Reihe",                                // 132
        "%1 ist keine Zahl von %2 bis %3",                                       // 133
        "Tipp %1 ist kein gültiger Tipp: %2. Bitte korrigieren Sie ihn zuerst.", // 134
        "Rückgängig",                                                            // 135
        "Rückgängig: Löschen der Ziehung vom %1",                                // 136
        "Rückgängig: Eingabe der Ziehung vom %1",                                // 137
        "Ziehung vom %1 gelöscht – Strg+Z stellt sie wieder her",                // 138
        "Ziehung vom %1 gespeichert – Strg+Z nimmt die Eingabe zurück",          // 139
        "Ziehung vom %1 wiederhergestellt",                                      // 140
        "Eingabe der Ziehung vom %1 zurückgenommen",                             // 141
        "%1 Ziehungen importiert",                                               // 142
        "Nach der Ziehung vom %1 gibt es keine weitere Ziehung: es gibt nichts zu vergleichen.", // 143
        "rot: Primzahlen",                  // 144
        "grün: übrige Zahlen",              // 145
        "%1 Reihen, mindestens %2 möglich", // 146
        "%1 Reihen",                        // 147
        "Kosten: %1, mit Power Play %2",    // 148
        "Garantie geprüft: %1 Richtige, wenn %2 der 5 gezogenen weißen Zahlen unter Ihren %3 "
        "Zahlen sind – jeder Fall ist nachgerechnet. Der Powerball gehört nicht zur Garantie.", // 149
        "Suche läuft – bestes Rad bisher: %1 Reihen",                                  // 150
        "Gestoppt: das beste bis dahin geprüfte Rad",                                  // 151
        "%1 Richtige, wenn %2 meiner Zahlen gezogen werden",                           // 152
        "volles Rad (alle Reihen aus fünf Zahlen)",                                    // 153
        "Ein Rad braucht 6 bis 40 verschiedene Zahlen von 1 bis 69; gewählt sind %1.", // 154
        "Die Zahl %1 ist doppelt gewählt.",                                            // 155
        "Gegen die Ziehung vom %1: gewonnen %2, mit Power Play %3",                    // 156
        "Gegen die Ziehung vom %1 (Gewinnbeträge gibt es erst ab dem 7.10.2015)",      // 157
        "Treffer",                                                                     // 158
        "Gewinnklasse",                                                                // 159
        "Reihen %1 bis %2 von %3 stehen im Tippschein.",                               // 160
        "%1 Tippdateien gespeichert: %2",                                              // 161
        "Gespeichert: %1",                                                             // 162
        "Velmars Rad mit %1 Reihen für ",                                              // 163
        "Für den %1 ist keine Ziehung gespeichert.",                                   // 164
        "Tipp speichern",                                                              // 165
        "Tipp laden",                                                                  // 166
        "Tippdatei (*.vlt)",                                                           // 167
        "Drucken",                                                                     // 168
        "Klickmeister jetzt installieren?",                                            // 169
        "Velmars Klickmeister installieren?",                                          // 170
        "Lesen Sie zuerst die Daten der Ziehungen ein",                                // 171
        "Die Einstellungen konnten nicht gespeichert werden: ",                        // 172
        "Ziehungen: %1mit je %2Tipp => %3 Reihen",                                     // 173
        "Ziehungen…",                                                                  // 174
        "Alle gespeicherten Ziehungen in einer Tabelle: sortieren, filtern, anzeigen, löschen", // 175
        "Ziehungen",                                                                      // 176
        "Datum",                                                                          // 177
        "Tag",                                                                            // 178
        "Powerball",                                                                      // 179
        "Power Play",                                                                     // 180
        "Quersumme",                                                                      // 181
        "Filter: Jahr oder Zahl, z. B. 2024 7",                                           // 182
        "%1 von %2 Ziehungen",                                                            // 183
        "Löschen",                                                                        // 184
        "Doppelklick zeigt die Ziehung überall, Entf löscht sie, Strg+Z nimmt es zurück", // 185
        "Schließen",                                                                      // 186
        "Die Ziehungsdaten enden am %1 – %2 Ziehungen fehlen.",                           // 187
        "Die Ziehungsdaten sind aktuell (neueste Ziehung vom %1).",                       // 188
        "Version %1",                                                                     // 189
        "Programmordner: %1",                                                             // 190
        "Gespeicherte Ziehungen: %1, die neueste vom %2",                                 // 191
        "Keine Ziehungen gespeichert",                                                    // 192
        "Einstellungsdatei: %1",                                                          // 193
        "Die Einstellungen werden nicht gespeichert.",                                    // 194
        "© 2026 Velmar. Alle Rechte vorbehalten. Installieren und Nutzen ist erlaubt; Verkauf und "
        "Änderung nur mit schriftlicher Genehmigung von Velmar.",                        // 195
        "Taste",                                                                         // 196
        "Befehl",                                                                        // 197
        "Laufende Berechnung, Analyse oder Aktualisierung anhalten",                     // 198
        "Kein Programm zum Öffnen von %1 gefunden. Der Inhalt steht in diesem Fenster.", // 199
        "%1 konnte nicht gespeichert werden: %2",                                        // 200
        "Textdateien (*.txt *.rtf);;Alle Dateien (*)",                                   // 201
        "Das Handbuch wurde nicht gefunden: %1",                                         // 202
        "Zahlen",                                                                        // 203
        "Powerball",                                                                     // 204
        // The command line's own texts.
        "Gewählter Tag: %1",           // 205
        "Ziehung %1: %2",              // 206
        "%1. Tipp",                    // 207
        "Treffer: %1",                 // 208
        "Quersumme: %1",               // 209
        "(gesperrt)",                  // 210
        "Abgespielte Klänge: %1",      // 211
        "Status: %1",                  // 212
        "Berechnungsläufe: %1 von %2", // 213
        "Tipps geladen aus %1",        // 214
        "Schein gespeichert in %1",    // 215
        "Keine ausgefüllten Tipps",    // 216
        // The command line's summaries, its analyses and charts, and the files it wrote.
        "Ziehungen in %1: %2", // 217
        "Ergebnisdatei – neue Ziehungen: %1, geänderte (behalten): %2, unveränderte: %3, "
        "übersprungene Zeilen: %4",                      // 218
        "Abgefragte Tage: %1, angefügte Ziehungen: %2",  // 219
        "Nachricht des Servers: %1",                     // 220
        "Treffer für einen Fund: %1",                    // 221
        "Treffer am %1, %2. Tipp: %3",                   // 222
        "Die Suche hat den gewählten Tag erreicht.",     // 223
        "Die Suche hat beim ersten Treffer angehalten.", // 224
        "Bericht geschrieben in %1",                     // 225
        "Bericht kopiert nach %1",                       // 226
        "Die Analyse endete beim ersten Fund (die Ziehung vom %1 gegen die vom %2, Treffer: %3); "
        "es wurde kein Bericht geschrieben.",     // 227
        "Überschrift: %1",                        // 228
        "Werteachse: automatisch %1..%2",         // 229
        "Werteachse: fest %1..%2",                // 230
        "%1 – abgelehnte Ziehungen: %2",          // 231
        "Ziehung vom %1 gespeichert",             // 232
        "Ziehung vom %1 entfernt (Einträge: %2)", // 233
        "Einstellungen gespeichert in %1",        // 234
        "Tipps gespeichert in %1",                // 235
        "Tippliste geschrieben in %1",            // 236
        "Übergabedatei: %1",                      // 237
        "Klickskript: %1",                        // 238
        "(vom Server aktualisiert)",              // 239
        "Ausgefülltes Skript: %1",                // 240
        "Argumente:",                             // 241
        "Gestartet: %1",                          // 242
        "(fehlt)",                                // 243
        "Angezeigte Ziehung: %1",                 // 244
        "Nein",                                   // 245
        // The command line's failures.
        "%1 enthält keine Ziehungen: es wurde nichts gespeichert",                         // 246
        "Kein Klickprogramm: der Wert %1 unter %2 ist leer",                               // 247
        "Das Klickprogramm „%1“ ist %2, kein Programm (sein Ordner steht in %3 unter %4)", // 248
        "Das Klickprogramm „%1“ fehlt (sein Ordner steht in %2 unter %3)",                 // 249
        "Kein Klickskript: geben Sie --script DATEI an oder legen Sie eine .%1-Datei in „%2“ ab", // 250
        "Das Klickskript „%1“ ist %2, keine Datei",             // 251
        "Das Klickskript „%1“ fehlt",                           // 252
        "Es wurde kein Klickskript gewählt",                    // 253
        "Die Analyse der Einstellungen wurde nicht ausgeführt", // 254
        "Die Analyse der Ziehungen wurde nicht ausgeführt",     // 255
        "mehr als sieben Felder",                               // 256
        "höchstens %1-mal --row",                               // 257
        "%1: der früheste wählbare Tag ist der %2",             // 258
        "%1: vor dem %2 ist keine Ziehung gespeichert",         // 259
        "ein Ordner",                                           // 260
        "eine FIFO (benannte Pipe)",                            // 261
        "ein Gerät",                                            // 262
        "ein Socket",                                           // 263
        "keine reguläre Datei",                                 // 264
        "Das Diagramm kann nicht gezeigt werden: %1",           // 265
        "Drucken ist nicht möglich: %1",                        // 266
        // Files that could not be read or written, and other failures of both faces.
        "Fehler beim Lesen von \"%1\": %2",              // 267
        "Fehler beim Schreiben von \"%1\": %2",          // 268
        "es ist %1, keine reguläre Datei",               // 269
        "keine Einstellung heißt %1",                    // 270
        "Die Internetverbindung kann nicht starten: %1", // 271
        // The settings file's notices and failures, and the program's data folder.
        "Die Einstellungen aus \"%1\" sind nicht lesbar (%2); es gelten die Standardwerte, "
        "gespeichert wird nicht.", // 272
        "Die Einstellungsdatei \"%1\" war beschädigt (%2) und liegt jetzt als \"%3\"; es gelten "
        "die Standardwerte.", // 273
        "Einige Einstellungen aus \"%1\" waren nicht lesbar und wurden durch Standardwerte "
        "ersetzt; die Datei von vorher liegt jetzt als \"%2\".", // 274
        "Einstellungen nicht lesbar: %1",                        // 275
        "Die Einstellungen können nicht gespeichert werden (%1); sie gelten nur bis zum Ende "
        "dieses Laufs.", // 276
        "Es gibt keinen Benutzerordner für die Daten des Programms (weder XDG_DATA_HOME noch HOME "
        "ist gesetzt).",                                                       // 277
        "Der Datenordner %1 konnte nicht vollständig eingerichtet werden: %2", // 278
        "es gibt keinen Ordner für die Einstellungen (weder XDG_CONFIG_HOME noch HOME ist gesetzt)", // 279
        "Die Einstellungen können nicht in \"%1\" gespeichert werden: ein anderes Programm "
        "speichert sie gerade. Es wurde nichts gespeichert, bitte noch einmal versuchen.", // 280
        "Von \"%1\" kann keine Kopie als \"%2\" angelegt werden: %3",                      // 281
        "%1; die Datei kann nicht beiseitegelegt werden: %2",                              // 282
        "%1; es liegen schon zu viele beschädigte Einstellungsdateien beiseite",           // 283
        // The system's reasons a user meets.
        "die Datei oder der Ordner existiert nicht",                                         // 284
        "Zugriff verweigert",                                                                // 285
        "der Datenträger ist voll",                                                          // 286
        "der Datenträger ist schreibgeschützt",                                              // 287
        "es ist ein Ordner",                                                                 // 288
        "ein Teil des Pfades ist kein Ordner",                                               // 289
        "der Datenträger konnte nicht gelesen oder beschrieben werden (Ein-/Ausgabefehler)", // 290
        "es sind zu viele Dateien geöffnet",                                                 // 291
        "der Name ist zu lang",                                                              // 292
        "die Datei wird gerade benutzt",                                                     // 293
        "zu viele Verknüpfungen im Pfad",                                                    // 294
        "es ist schon vorhanden",                                                            // 295
        "die Datei ist zu groß",                                                             // 296
        "Die Ziehungen in \"%1\" können gerade nicht geändert werden: ein anderes Programm ändert "
        "sie. Es wurde nichts geändert, bitte noch einmal versuchen.",            // 297
        "Die Ziehungen vom %1 können nicht vom Update-Server geladen werden: %2", // 298
        "er antwortete %1",                                                       // 299
        "Datensatz %2 von \"%1\" ist unbrauchbar: %3",                            // 300
        "das Datum ist keine Tageszahl von 1 bis %1",                             // 301
        "die weiße Zahl %1 liegt außerhalb von %2..%3",                           // 302
        "der Powerball %1 liegt außerhalb von %2..%3",                            // 303
        "das Power Play %1 liegt außerhalb von %2..%3",                           // 304
        "das sechste Zahlenfeld enthält %1 statt 0",                              // 305
        "\"%1\" kann nicht geändert werden: die Datei ist %2 Bytes groß, kein Vielfaches von 32, "
        "ihr letzter Datensatz ist also unvollständig; es wurde nichts geändert", // 306
        "mittlere Quersumme",                                                     // 307
        "Die Tipps sind in \"%1\" gespeichert, so wie sie eingegeben wurden. Keine gültigen "
        "Tipps: %2",                                          // 308
        "die weiße Zahl %1 steht zweimal in der Ziehung",     // 309
        "die weiße Zahl %1 liegt am %4 außerhalb von %2..%3", // 310
        "der Powerball %1 liegt am %4 außerhalb von %2..%3",  // 311
        "das Power Play am %2 ist eines von %3, nicht %1",    // 312
        "Die Online-Abgabe braucht das Klickprogramm %2, und es ist nicht eingerichtet: %1. "
        "Tragen Sie seinen Ordner dort ein, in der Einstellungsdatei „%3“.", // 313
        "Für den %1 ist keine Ziehung gespeichert; die neueste gespeicherte Ziehung ist vom %2.", // 314
        "Treffer gegen die Ziehung vom %1: %2",                                               // 315
        "Die weiße Zahl %1 gab es am %2 nicht: damals gingen die weißen Zahlen von 1 bis %3", // 316
        "Den Powerball %1 gab es am %2 nicht: damals ging der Powerball von 1 bis %3",        // 317
        "keine Verbindung zum Server (%1)",                                                   // 318
        "der Server wurde nicht gefunden, sein Name ist unbekannt (%1)",                      // 319
        "der Server hat nicht rechtzeitig geantwortet (%1)",                                  // 320
        "die gesicherte Verbindung (TLS) kam nicht zustande (%1)",                            // 321
        "Ordner für die Tippdateien des Rads wählen",                                         // 322
        "Tippdatei %1 in %2 gespeichert",                                                     // 323
        "%1 Tippdateien in %2 gespeichert: %3 bis %4",                                        // 324
        "Rückgängig: %1",                                                                     // 325
        "Wiederholen: %1",                                                                    // 326
        "Wiederholen",                                                                        // 327
        "Eingabe in Tipp %1",                                                                 // 328
        "Sperre von Tipp %1",                                                                 // 329
        "Tipps berechnen",                                                                    // 330
        "Alle Tipps löschen",                                                                 // 331
        "Analyse der Einstellungen",                                                          // 332
        "Analyse der Datenbank",                                                              // 333
        "Tippdatei laden",                                                                    // 334
        "In den Tippschein",                                                                  // 335
        "Nächste 12",                                                                         // 336
        "Tipp %1 über die Zahlenliste",                                                       // 337
    };
    // Returns the one static vector by reference. Under the language's rules, its initialization
    // runs once even if several threads make the first call together, and nothing changes it
    // afterwards, so references into it stay valid for the whole run.
    return entries;
}

// Walks the pattern once, copying each character and replacing each %N, where N is 1 to 9, with
// the argument numbered N counting from one. Only one digit is read, so "%10" gives the first
// argument followed by a literal 0. Example: "%1 von %2 Ziehungen" with {"3", "10"} gives "3 von
// 10 Ziehungen". With {"3"} alone, %2 drops out and the result is "3 von  Ziehungen", with two
// spaces. An empty pattern gives an empty string whatever the arguments.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments) {
    // Arguments are appended as they are and never scanned, so a value that itself contains "%1"
    // stays literal text and cannot pull in another argument.
    std::string text;
    // Indexes bytes, not characters, so the loop sees each byte of a multi-byte UTF-8 letter
    // separately.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A placeholder needs a % with a digit 1..9 right after it. The i + 1 < size test comes
        // first, so a % in the last position never reads past the end and is copied as a literal.
        // So are "%0" and "% ".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Maps '1' to index 0 and '9' to index 8, so at most nine arguments can be addressed.
            // The digit test above guarantees the difference is 0..8 before the cast.
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // The digit, not the position, picks the argument, so placeholders may come in any
            // order or repeat. For example, entry 312, "das Power Play am %2 ist eines von %3,
            // nicht %1", with {A, B, C} reads B, then C, then A. A digit beyond the arguments
            // given appends nothing, and arguments that no placeholder names are ignored.
            if (index < arguments.size())
                text += arguments[index];
            // Steps over the digit here and over the % through the loop's own increment, so each
            // placeholder consumes exactly two pattern bytes whether or not its argument existed.
            ++i;
            continue;
        }
        // Every other byte is copied unchanged. The bytes of multi-byte UTF-8 characters such as
        // ü, – or „ are all 0x80 or above, so they never equal '%' and those characters pass
        // through intact.
        text += c;
    }
    // When the pattern has no placeholders, the result is a byte-for-byte copy of it, which is how
    // fragment entries such as 0 and 1 come out.
    return text;
}

// Copies the built-in list into this table's own vector. An untouched table therefore answers
// text() exactly as builtInText() does, and replaceAll on one table never alters the shared list
// or any other table.
MessageTable::MessageTable() : m_entries(builtIn()) {}

namespace {

// One bounds check, shared by the per-table and the built-in lookup. A negative index, such as the
// -1 that marks a MessageError with words of its own, gives the empty string, and so does an index
// at or past the end; neither throws nor reads outside the vector. Example: with 338 built-in
// entries, index 337 is the last text and 338 is empty.
const std::string& entryOf(const std::vector<std::string>& entries, int index) {
    // Static so that the out-of-range case can also hand back a reference; a local would be
    // destroyed on return and leave the caller holding a dangling reference.
    static const std::string empty;
    // The negative test runs first and short-circuits. The cast to std::size_t therefore only ever
    // sees a non-negative value, and the comparison with size() is between two unsigned counts.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return empty;
    // A reference into the vector, valid as long as that vector is neither replaced nor destroyed.
    return entries[static_cast<std::size_t>(index)];
}

} // namespace

// Looks up this table's current lines, whether the built-in copy or what replaceAll last gave. The
// reference points into m_entries, so it must not be kept across replaceAll, whose move assignment
// discards the old vector. An empty result does not tell a missing line from a blank one;
// entryText relies on that to fall back in both cases.
const std::string& MessageTable::text(int index) const {
    return entryOf(m_entries, index);
}

// Static, so it reaches the built-in German without any table object; the fallback in entryText
// and what() of a MessageError use it. Because the list is a static that never changes, the
// references it returns stay valid for the rest of the run, unlike those from text().
const std::string& MessageTable::builtInText(int index) {
    return entryOf(builtIn(), index);
}

// Replaces every line at once. The vector is taken by value, so a caller who moves its vector in
// hands it over without a copy. The new lines are not checked against the built-in list: a shorter
// list makes every later index read as empty, and a blank line also reads as empty. entryText
// turns each such empty line back into the built-in German, so a partial translation still says
// everything.
void MessageTable::replaceAll(std::vector<std::string> lines) {
    m_entries = std::move(lines);
}

// Says an entry in the language of `messages`, falling back one entry at a time. A replacement
// list that lacks an entry, or leaves it blank, still shows the built-in German for that entry,
// while all others stay translated. Example: entry 147 is "%1 Reihen". With {"12"} and the
// built-in table the result is "12 Reihen"; with a table whose entry 147 is "%1 rows" it is "12
// rows". An entry that is empty or out of range in both tables gives an empty string, as the
// reserved entries do.
std::string entryText(const MessageTable& messages, int entry,
                      const std::vector<std::string>& arguments) {
    // Held as a reference into the table. Nothing in this call changes the table, so the reference
    // stays valid until fillPlaceholders has read it.
    const std::string& pattern = messages.text(entry);
    // Emptiness is the only test, so a blank translated line counts as missing. Both branches are
    // const std::string references, which bind to the std::string_view parameter without copying
    // the pattern. The same arguments fill whichever pattern was chosen, so a translation must use
    // the same numbered placeholders as the built-in entry for the values to land in the right
    // places.
    return fillPlaceholders(pattern.empty() ? MessageTable::builtInText(entry) : pattern,
                            arguments);
}

} // namespace powerball
