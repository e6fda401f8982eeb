<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>DecisionRound</name>
    <message>
        <source>Selbst zerlegt: %1 von %2 auf Anhieb richtig</source>
        <translation>Partitioned yourself: %1 of %2 right at the first try</translation>
    </message>
</context>
<context>
    <name>EntryView</name>
    <message>
        <source>Lauf beendet</source>
        <translation>Run finished</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>fertig</source>
        <translation>done</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>running</translation>
    </message>
    <message>
        <source>später</source>
        <translation>later</translation>
    </message>
</context>
<context>
    <name>HistoryNavigator</name>
    <message>
        <source>Bereit: „Sortieren“ startet den Lauf.</source>
        <translation>Ready: “Sort” starts the run.</translation>
    </message>
    <message>
        <source>Zuerst Werte wählen: „Einstellungen“ (mit OK) oder „Beispielwerte“.</source>
        <translation>First choose values: “Settings” (with OK) or “Example values”.</translation>
    </message>
</context>
<context>
    <name>PartitionDecision</name>
    <message>
        <source>Was macht PosL?</source>
        <translation>What does PosL do?</translation>
    </message>
    <message>
        <source>PosL rückt weiter</source>
        <translation>PosL moves on</translation>
    </message>
    <message>
        <source>PosL bleibt stehen</source>
        <translation>PosL stays</translation>
    </message>
    <message>
        <source>F[%1] = %2 ist kleiner als das Pivotelement %3, also rückt PosL weiter.</source>
        <translation>F[%1] = %2 is smaller than the pivot %3, so PosL moves on.</translation>
    </message>
    <message>
        <source>F[%1] = %2 ist nicht kleiner als das Pivotelement %3, also bleibt PosL stehen.</source>
        <translation>F[%1] = %2 is not smaller than the pivot %3, so PosL stays.</translation>
    </message>
    <message>
        <source>Was macht PosR?</source>
        <translation>What does PosR do?</translation>
    </message>
    <message>
        <source>PosR rückt weiter</source>
        <translation>PosR moves on</translation>
    </message>
    <message>
        <source>PosR bleibt stehen</source>
        <translation>PosR stays</translation>
    </message>
    <message>
        <source>F[%1] = %2 ist größer als das Pivotelement %3, also rückt PosR weiter.</source>
        <translation>F[%1] = %2 is greater than the pivot %3, so PosR moves on.</translation>
    </message>
    <message>
        <source>F[%1] = %2 ist nicht größer als das Pivotelement %3, also bleibt PosR stehen.</source>
        <translation>F[%1] = %2 is not greater than the pivot %3, so PosR stays.</translation>
    </message>
    <message>
        <source>PosL = %1 ist kleiner als PosR = %2, also beginnt die Schleife von vorn.</source>
        <translation>PosL = %1 is smaller than PosR = %2, so the loop starts again.</translation>
    </message>
    <message>
        <source>PosL = %1 ist nicht kleiner als PosR = %2, also endet die Schleife.</source>
        <translation>PosL = %1 is not smaller than PosR = %2, so the loop ends.</translation>
    </message>
    <message>
        <source>Wie geht es weiter?</source>
        <translation>What happens next?</translation>
    </message>
    <message>
        <source>Schleife von vorn</source>
        <translation>Loop again</translation>
    </message>
    <message>
        <source>Schleife endet</source>
        <translation>Loop ends</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Aufruf %1, Ebene %2: %3.</source>
        <translation>Call %1, level %2: %3.</translation>
    </message>
    <message>
        <source>Lauf beendet.</source>
        <translation>Run finished.</translation>
    </message>
</context>
<context>
    <name>PredictionPanel</name>
    <message>
        <source>Gibt diese Antwort: %1.</source>
        <translation>Gives this answer: %1.</translation>
    </message>
    <message>
        <source>Gibt diese Antwort: %1 (Taste %2).</source>
        <translation>Gives this answer: %1 (key %2).</translation>
    </message>
</context>
<context>
    <name>PredictionQuestion</name>
    <message>
        <source>Bei welchem Element bleibt PosL stehen?</source>
        <translation>At which element does PosL stop?</translation>
    </message>
    <message>
        <source>Bei welchem Element bleibt PosR stehen?</source>
        <translation>At which element does PosR stop?</translation>
    </message>
    <message>
        <source>PosL bleibt bei %1 stehen, denn %2 ist nicht kleiner als das Pivotelement %3.</source>
        <translation>PosL stops at %1, because %2 is not smaller than the pivot %3.</translation>
    </message>
    <message>
        <source>PosR bleibt bei %1 stehen, denn %2 ist nicht größer als das Pivotelement %3.</source>
        <translation>PosR stops at %1, because %2 is not greater than the pivot %3.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Werden jetzt zwei Elemente vertauscht?</source>
        <translation>Are two elements exchanged now?</translation>
    </message>
    <message>
        <source>Für welche Teilmengen folgt ein neuer Aufruf?</source>
        <translation>For which parts does a new call follow?</translation>
    </message>
    <message>
        <source>Richtig! </source>
        <translation>Right! </translation>
    </message>
    <message>
        <source>Leider nicht. </source>
        <translation>Not quite. </translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Nur links</source>
        <translation>Left only</translation>
    </message>
    <message>
        <source>Nur rechts</source>
        <translation>Right only</translation>
    </message>
    <message>
        <source>Beide</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>PosL = %1 ist nicht größer als PosR = %2, also werden F[%1] und F[%2] vertauscht.</source>
        <translation>PosL = %1 is not greater than PosR = %2, so F[%1] and F[%2] are exchanged.</translation>
    </message>
    <message>
        <source>PosL = %1 ist größer als PosR = %2, also wird nichts vertauscht.</source>
        <translation>PosL = %1 is greater than PosR = %2, so nothing is exchanged.</translation>
    </message>
    <message>
        <source>folgt QuickSort(%1,%2), denn %1 ist kleiner als PosR = %2.</source>
        <translation>QuickSort(%1,%2) follows, because %1 is smaller than PosR = %2.</translation>
    </message>
    <message>
        <source>folgt nichts, denn %1 ist nicht kleiner als PosR = %2.</source>
        <translation>nothing follows, because %1 is not smaller than PosR = %2.</translation>
    </message>
    <message>
        <source>folgt QuickSort(%1,%2), denn PosL = %1 ist kleiner als %2.</source>
        <translation>QuickSort(%1,%2) follows, because PosL = %1 is smaller than %2.</translation>
    </message>
    <message>
        <source>folgt nichts, denn PosL = %1 ist nicht kleiner als %2.</source>
        <translation>nothing follows, because PosL = %1 is not smaller than %2.</translation>
    </message>
    <message>
        <source>Links %1 Rechts %2</source>
        <translation>Left: %1 Right: %2</translation>
    </message>
</context>
<context>
    <name>PredictionRound</name>
    <message>
        <source>Vorhersagen: %1 von %2 richtig</source>
        <translation>Predictions: %1 of %2 right</translation>
    </message>
</context>
<context>
    <name>RecursionDecision</name>
    <message>
        <source>Für welche Teilmengen folgt ein neuer Aufruf?</source>
        <translation>Which parts get a new call?</translation>
    </message>
    <message>
        <source>Mit welchen Grenzen folgt der linke Aufruf?</source>
        <translation>With which bounds does the left call follow?</translation>
    </message>
    <message>
        <source>Mit welchen Grenzen folgt der rechte Aufruf?</source>
        <translation>With which bounds does the right call follow?</translation>
    </message>
    <message>
        <source>Links folgt %1, denn die linke Teilmenge reicht von GrenzeL = %2 bis PosR = %3.</source>
        <translation>The left call is %1, because the left part runs from GrenzeL = %2 to PosR = %3.</translation>
    </message>
    <message>
        <source>Rechts folgt %1, denn die rechte Teilmenge reicht von PosL = %2 bis GrenzeR = %3.</source>
        <translation>The right call is %1, because the right part runs from PosL = %2 to GrenzeR = %3.</translation>
    </message>
    <message>
        <source>Keiner: der Lauf ist fertig</source>
        <translation>None: the run is finished</translation>
    </message>
    <message>
        <source>Welcher Aufruf macht nach %1 weiter?</source>
        <translation>Which call goes on after %1?</translation>
    </message>
    <message>
        <source>%1 war der letzte offene Aufruf: der Lauf ist fertig.</source>
        <translation>%1 was the last open call: the run is finished.</translation>
    </message>
    <message>
        <source>%1 ist damit auch fertig; </source>
        <translation>%1 is finished with it too; </translation>
    </message>
    <message>
        <source>%1 macht weiter, denn dort folgt noch der rechte Aufruf %2.</source>
        <translation>%1 goes on, because its right call %2 is still to come.</translation>
    </message>
    <message>
        <source>Rekursion: %1 von %2 auf Anhieb richtig</source>
        <translation>Recursion: %1 of %2 right at the first try</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Vergleiche: %1</source>
        <translation>Comparisons: %1</translation>
    </message>
    <message>
        <source>Vertauschungen: %1</source>
        <translation>Exchanges: %1</translation>
    </message>
    <message>
        <source>Aufrufe: %1</source>
        <translation>Calls: %1</translation>
    </message>
    <message>
        <source>Tiefe: %1</source>
        <translation>Depth: %1</translation>
    </message>
    <message>
        <source>Feld F: %1</source>
        <translation>Array F: %1</translation>
    </message>
    <message>
        <source>%1, Ebene %2</source>
        <translation>%1, level %2</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>„%1“ gibt es schon. Soll die Datei ersetzt werden?</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>StepSizeTexts</name>
    <message>
        <source>Schrittweite:</source>
        <translation>Step size:</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step size</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Zerlegung</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Ganzer Lauf</source>
        <translation>Whole run</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Name, Version und Kontaktadresse des Programms</source>
        <translation>The program&apos;s name, version and contact address</translation>
    </message>
    <message>
        <source>Über das Programm</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Programmname</source>
        <translation>Program name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright © 2026 die Zerlegomat-Entwickler</source>
        <translation>Copyright © 2026 the Zerlegomat developers</translation>
    </message>
    <message>
        <source>Urheberrecht</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Gewidmet allen, die mit diesem Programm lernen: den Schülerinnen und Schülern, den Studierenden und allen, die Quicksort verstehen wollen.</source>
        <translation>Dedicated to everyone who learns with this program: to the pupils, to the students and to everyone who wants to understand Quicksort.</translation>
    </message>
    <message>
        <source>Widmung</source>
        <translation>Dedication</translation>
    </message>
    <message>
        <source>Bei Fragen : Email an</source>
        <translation>Questions? Email:</translation>
    </message>
    <message>
        <source>Hinweis auf die Kontaktadresse</source>
        <translation>Where to send questions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E-Mail-Adresse für Fragen</source>
        <translation>Email address for questions</translation>
    </message>
    <message>
        <source>Version : %1 Final</source>
        <translation>Version: %1 Final</translation>
    </message>
    <message>
        <source>Schließt das Fenster (Esc).</source>
        <translation>Closes the window (Esc).</translation>
    </message>
</context>
<context>
    <name>TfrmArbeitsblatt</name>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Druckt den Lauf über die Werte als Aufgabenblatt oder Lösungsblatt oder speichert ihn als PDF</source>
        <translation>Prints the run over the values as an exercise sheet or solution sheet, or saves it as a PDF</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Aufgabenblatt</source>
        <translation>Exercise sheet</translation>
    </message>
    <message>
        <source>Nur der erste Aufruf ist gegeben, alle anderen Felder sind zum Ausfüllen leer</source>
        <translation>Only the first call is given; every other field is left empty to be filled in</translation>
    </message>
    <message>
        <source>Lösungsblatt</source>
        <translation>Solution sheet</translation>
    </message>
    <message>
        <source>Jedes Feld ausgefüllt, mit den sortierten Werten, den Zählern und dem Bild am Ende des Laufs</source>
        <translation>Every field filled in, with the sorted values, the counters and the picture at the end of the run</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden: %2</source>
        <translation>The worksheet could not be saved as “%1”: %2</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden: Der Drucker „%1“ meldet einen Fehler.</source>
        <translation>The worksheet could not be printed: the printer “%1” reports an error.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Save worksheet as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Wählt das Aufgabenblatt: nur der erste Aufruf ist vorgegeben, die übrigen Zellen sind zum Ausfüllen leer.</source>
        <translation>Chooses the exercise sheet: only the first call is given, the other cells are left empty to fill in.</translation>
    </message>
    <message>
        <source>Wählt das Lösungsblatt: jeder Aufruf mit seinem Pivotelement, seinen Vertauschungen und seinem Ergebnis.</source>
        <translation>Chooses the solution sheet: every call with its pivot, its exchanges and its result.</translation>
    </message>
    <message>
        <source>Druckt das gewählte Blatt.</source>
        <translation>Prints the chosen sheet.</translation>
    </message>
    <message>
        <source>Speichert das gewählte Blatt als PDF-Datei.</source>
        <translation>Saves the chosen sheet as a PDF file.</translation>
    </message>
    <message>
        <source>Schließt das Fenster (Esc).</source>
        <translation>Closes the window (Esc).</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden: Die Datei „%1“ wurde nicht geschrieben (%2).</source>
        <translation>The worksheet could not be printed: the file “%1” was not written (%2).</translation>
    </message>
</context>
<context>
    <name>TfrmEinstell</name>
    <message>
        <source>Sortierwerte festlegen</source>
        <translation>Set the values to sort</translation>
    </message>
    <message>
        <source>Werte und Anzahl der zu sortierenden Elemente, automatisches Fortfahren und Geschwindigkeit</source>
        <translation>Values and number of the elements to sort, continuing automatically and speed</translation>
    </message>
    <message>
        <source>Zu sortierende Werte</source>
        <translation>Values to sort</translation>
    </message>
    <message>
        <source>Zeile Element: die Nummern, Zeile Wert: die Werte; Eingabe, F2 oder Enter bearbeitet den Wert</source>
        <translation>Row Element: the positions, row Value: the values; typing, F2 or Enter edits the value</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Übernimmt Werte, Anzahl, automatisches Fortfahren und Geschwindigkeit und schließt das Fenster</source>
        <translation>Takes the values, their number, continuing automatically and the speed, and closes the window</translation>
    </message>
    <message>
        <source>Zufällige Werte generieren</source>
        <translation>Generate random values</translation>
    </message>
    <message>
        <source>Setzt alle zehn Werte auf Zufallszahlen von 1 bis 98</source>
        <translation>Sets all ten values to random numbers from 1 to 98</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Number of values</translation>
    </message>
    <message>
        <source>Anzahl der zu sortierenden Werte; mit den Pfeiltasten einstellen</source>
        <translation>Number of values to sort; set it with the arrow keys</translation>
    </message>
    <message>
        <source>Anzahl Werte einstellen</source>
        <translation>Set the number of values</translation>
    </message>
    <message>
        <source>Stellt die Anzahl der zu sortierenden Werte ein, von 1 bis 10</source>
        <translation>Sets the number of values to sort, from 1 to 10</translation>
    </message>
    <message>
        <source>Anzahl Werte: </source>
        <translation>No. of values:</translation>
    </message>
    <message>
        <source>Anzeige der zu sortierenden Werte:</source>
        <translation>The values to sort:</translation>
    </message>
    <message>
        <source>Quicksort Einstellungen</source>
        <translation>Quicksort settings</translation>
    </message>
    <message>
        <source>Automatisch fortfahren</source>
        <translation>Continue automatically</translation>
    </message>
    <message>
        <source>Die Schritte folgen nach der eingestellten Pause von selbst aufeinander</source>
        <translation>The steps follow one another by themselves after the pause that is set</translation>
    </message>
    <message>
        <source>Geschwindigkeit :</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Pause zwischen zwei automatischen Schritten, von 500 bis 20000 Millisekunden</source>
        <translation>Pause between two automatic steps, from 500 to 20000 milliseconds</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Übernimmt Werte, Anzahl, automatisches Fortfahren und Geschwindigkeit und schließt das Fenster.</source>
        <translation>Takes the values, the count, automatic continuation and the speed and closes the window.</translation>
    </message>
    <message>
        <source>Setzt alle zehn Werte auf Zufallszahlen von 1 bis 98.</source>
        <translation>Sets all ten values to random numbers from 1 to 98.</translation>
    </message>
    <message>
        <source>Die Anzahl der zu sortierenden Werte (Pfeil hoch, Pfeil runter).</source>
        <translation>The number of values to sort (Up, Down).</translation>
    </message>
    <message>
        <source>Stellt die Anzahl der zu sortierenden Werte ein (Pfeil hoch, Pfeil runter).</source>
        <translation>Sets the number of values to sort (Up, Down).</translation>
    </message>
    <message>
        <source>Geht nach jedem Schritt von selbst weiter, in der eingestellten Geschwindigkeit.</source>
        <translation>Goes on by itself after each step, at the speed set.</translation>
    </message>
    <message>
        <source>Stellt ein, wie lange jeder Schritt stehen bleibt, bevor es von selbst weitergeht (Pfeiltasten).</source>
        <translation>Sets how long each step stays before the run goes on by itself (arrow keys).</translation>
    </message>
</context>
<context>
    <name>TfrmHilfe</name>
    <message>
        <source>Zerlegomat – Hilfe</source>
        <translation>Zerlegomat – Help</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Das Bild eines Laufs über sechs Werte in zwei Momenten, wie das Programm es zeichnet. Oben die Titelleiste QuickSort(1,6) des ersten Aufrufs; darunter die Werte in Rot und unter jedem Wert seine Position in Schwarz; links oben die Beschriftung des Pivotelements; in der untersten Zeile in Blau „[“, x und „L ]“: die linke Teilmenge bis PosL, und in Gelb „[R“, y und „]“: PosR und die rechte Teilmenge. Darunter derselbe Lauf etwas später: ein Feld eine Zeile tiefer ist der Aufruf, den der erste für seine linke Teilmenge macht, mitten in seiner Zerlegung.</source>
        <translation>The picture of a run over six values at two moments, as the program draws it. At the top the title bar QuickSort(1,6) of the first call; below it the values in red and below each value its position in black; at the top left the pivot&apos;s label; in the bottom row in blue “[”, x and “L ]”: the left part up to PosL, and in yellow “[R”, y and “]”: PosR and the right part. Below, the same run a little later: a panel one row lower is the call the first one makes for its left part, in the middle of its partition.</translation>
    </message>
    <message>
        <source>:/hilfe/hilfe.de.html</source>
        <comment>the help text&apos;s resource in this language</comment>
        <translation>:/hilfe/hilfe.en.html</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Schritt für Schritt durch den rekursiven Quicksort</source>
        <translation>Step by step through the recursive Quicksort</translation>
    </message>
    <message>
        <source>Darstellung der Aufrufe</source>
        <translation>Picture of the calls</translation>
    </message>
    <message>
        <source>Der Quicksort Algorithmus in Pascal</source>
        <translation>The Quicksort algorithm in Pascal</translation>
    </message>
    <message>
        <source>Quelltext</source>
        <translation>Source code</translation>
    </message>
    <message>
        <source>Der Quicksort Algorithmus in Pascal; die Zeile des aktuellen Schritts ist ausgewählt</source>
        <translation>The Quicksort algorithm in Pascal; the line of the current step is selected</translation>
    </message>
    <message>
        <source>Programm Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Erklärung des aktuellen Schritts</source>
        <translation>Explanation of the current step</translation>
    </message>
    <message>
        <source>Sortieren</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Startet das Sortieren und führt danach je einen Schritt aus</source>
        <translation>Starts sorting, then carries out one step at a time</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Öffnet die Einstellungen: Werte, Anzahl und automatisches Fortfahren</source>
        <translation>Opens the settings: values, their number and continuing automatically</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Zeigt Informationen über das Programm</source>
        <translation>Shows information about the program</translation>
    </message>
    <message>
        <source>Lernhilfen</source>
        <translation>Learning aids</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Zeigt den Schritt vor dem gezeigten noch einmal</source>
        <translation>Shows the step before the one on view again</translation>
    </message>
    <message>
        <source>Schritt vor</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Zeigt den nächsten Schritt des Laufs</source>
        <translation>Shows the next step of the run</translation>
    </message>
    <message>
        <source>Schrittzähler</source>
        <translation>Step counter</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Kopiert das gezeigte Bild als Grafik in die Zwischenablage</source>
        <translation>Copies the picture on view to the clipboard as an image</translation>
    </message>
    <message>
        <source>Vorhersagen abfragen</source>
        <translation>Ask for predictions</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Punktestand</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Überblick</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Beispielwerte:</source>
        <translation>Example values:</translation>
    </message>
    <message>
        <source>Beispielwerte</source>
        <translation>Example values</translation>
    </message>
    <message>
        <source>Eigene Werte</source>
        <translation>Own values</translation>
    </message>
    <message>
        <source>Zufällige Werte</source>
        <translation>Random values</translation>
    </message>
    <message>
        <source>Aufsteigend sortiert</source>
        <translation>Sorted ascending</translation>
    </message>
    <message>
        <source>Absteigend sortiert</source>
        <translation>Sorted descending</translation>
    </message>
    <message>
        <source>Alle gleich</source>
        <translation>All equal</translation>
    </message>
    <message>
        <source>Ungünstigster Fall</source>
        <translation>Worst case</translation>
    </message>
    <message>
        <source>Aufrufe</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Nächster Schritt</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Selbst zerlegen</source>
        <translation>Partition it yourself</translation>
    </message>
    <message>
        <source>Feld F</source>
        <translation>Array F</translation>
    </message>
    <message>
        <source>Noch nicht möglich: zuerst Werte wählen, unter „Einstellungen“ mit OK oder unter „Beispielwerte“</source>
        <translation>Not possible yet: first choose values, under “Settings” with OK or under “Example values”</translation>
    </message>
    <message>
        <source>Arbeitsblatt…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>Druckt den nächsten Lauf als Aufgabenblatt oder Lösungsblatt oder speichert ihn als PDF</source>
        <translation>Prints the next run as an exercise sheet or solution sheet, or saves it as a PDF</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Zeigt das Bild des gezeigten Schritts groß auf einem zweiten Bildschirm oder dem Beamer (F5)</source>
        <translation>Shows the picture of the step on view large on a second screen or the projector (F5)</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>Startet das Sortieren und geht danach bei jedem Druck einen Schritt weiter.</source>
        <translation>Starts sorting and then goes on by one step at each press.</translation>
    </message>
    <message>
        <source>Öffnet die Einstellungen: Werte, Anzahl, automatisches Fortfahren und Geschwindigkeit.</source>
        <translation>Opens the settings: values, count, automatic continuation and speed.</translation>
    </message>
    <message>
        <source>Zeigt Informationen über das Programm.</source>
        <translation>Shows information about the program.</translation>
    </message>
    <message>
        <source>Geht einen Schritt zurück (Alt+Links).</source>
        <translation>Goes back one step (Alt+Left).</translation>
    </message>
    <message>
        <source>Geht einen Schritt vor (Alt+Rechts).</source>
        <translation>Goes forward one step (Alt+Right).</translation>
    </message>
    <message>
        <source>Kopiert das gezeigte Bild als Grafik in die Zwischenablage.</source>
        <translation>Copies the picture on view to the clipboard as an image.</translation>
    </message>
    <message>
        <source>Zeigt das Bild groß für einen Beamer, auf einem zweiten Bildschirm, wenn es einen gibt (F5).</source>
        <translation>Shows the picture large for a projector, on a second screen if there is one (F5).</translation>
    </message>
    <message>
        <source>Druckt den nächsten Lauf als Aufgaben- oder Lösungsblatt oder speichert ihn als PDF.</source>
        <translation>Prints the next run as an exercise or solution sheet or saves it as a PDF.</translation>
    </message>
    <message>
        <source>Fragt an ausgewählten Schritten, was die Sortierung als Nächstes tut (eine Position mit 1 bis 9, 0 für 10).</source>
        <translation>Asks at chosen steps what the sort does next (a position with 1 to 9, 0 for 10).</translation>
    </message>
    <message>
        <source>Lässt jede Entscheidung der Zerlegung selbst treffen, an Stelle der Sortierung.</source>
        <translation>Lets you make every decision of the partition in the sort&apos;s place.</translation>
    </message>
    <message>
        <source>Öffnet die Hilfe: erste Schritte, das Bild, die Lernhilfen und die Tasten (F1).</source>
        <translation>Opens the help: getting started, the picture, the learning aids and the keys (F1).</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Öffnet die Hilfe in einem eigenen Fenster (F1)</source>
        <translation>Opens the help in a window of its own (F1)</translation>
    </message>
    <message>
        <source>Zeigt einen früheren Schritt des Laufs (Pfeiltasten, Bild hoch, Bild runter, Pos1, Ende).</source>
        <translation>Shows an earlier step of the run (arrow keys, Page Up, Page Down, Home, End).</translation>
    </message>
    <message>
        <source>Wählt Werte für den nächsten Lauf, wie OK in den Einstellungen.</source>
        <translation>Chooses values for the next run, as OK in the settings does.</translation>
    </message>
    <message>
        <source>Alle Aufrufe des Laufs; ein Doppelklick oder die Eingabetaste zeigt den ersten Schritt eines Aufrufs.</source>
        <translation>All calls of the run; a double click or Return shows a call&apos;s first step.</translation>
    </message>
    <message>
        <source>Fragt am Ende jeder Schleife, welche Aufrufe mit welchen Grenzen folgen und welcher Aufruf danach weitermacht.</source>
        <translation>Asks at the end of each loop which calls follow with which bounds, and which call goes on after it.</translation>
    </message>
    <message>
        <source>Rekursion verfolgen</source>
        <translation>Follow the recursion</translation>
    </message>
    <message>
        <source>Lässt den Lauf nach der eingestellten Zeit von selbst weitergehen; ohne Haken hält er an (P in der Präsentation).</source>
        <translation>Lets the run go on by itself after the set time; unticked, it stops (P in the presentation).</translation>
    </message>
    <message>
        <source>Automatisch fortfahren</source>
        <translation>Continue automatically</translation>
    </message>
    <message>
        <source>Wie weit „Schritt vor“ und „Schritt zurück“ gehen (Alt+Rechts, Alt+Links): einen Schritt, bis zum Ende einer Zerlegung, bis zum Beginn eines Aufrufs oder durch den ganzen Lauf.</source>
        <translation>How far “Step forward” and “Step back” go (Alt+Right, Alt+Left): one step, to the end of a partition, to the start of a call or through the whole run.</translation>
    </message>
</context>
<context>
    <name>TfrmPraesentation</name>
    <message>
        <source>Zerlegomat – Präsentation</source>
        <translation>Zerlegomat – Presentation</translation>
    </message>
    <message>
        <source>Das Bild des gezeigten Schritts, groß: Pfeiltasten, Bild auf und ab, Leertaste und Eingabe gehen weiter oder zurück, Pos1 und Ende springen, B oder Punkt schwärzt den Bildschirm, Escape oder F5 schließt</source>
        <translation>The picture of the step on view, large: the arrow keys, Page Up and Page Down, Space and Return go on or back, Home and End jump, B or full stop blacks the screen, Escape or F5 closes</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>ValueCellDelegate</name>
    <message>
        <source>Wert %1</source>
        <translation>Value %1</translation>
    </message>
</context>
<context>
    <name>ValueGrid</name>
    <message>
        <source>Nicht übernommen: „%1“ ist keine ganze Zahl von -2147483648 bis 2147483647; F[%2] bleibt %3.</source>
        <translation>Not taken: “%1” is not a whole number from -2147483648 to 2147483647; F[%2] stays %3.</translation>
    </message>
    <message>
        <source>Nichts eingefügt: „%1“ ist keine ganze Zahl.</source>
        <translation>Nothing pasted: “%1” is not a whole number.</translation>
    </message>
    <message>
        <source>Nichts eingefügt: höchstens %1 Werte.</source>
        <translation>Nothing pasted: at most %1 values.</translation>
    </message>
</context>
<context>
    <name>WalkTexts</name>
    <message>
        <source>Quicksort wird das erste mal aufgerufen, die Arbeit beginnt </source>
        <translation>Quicksort is called for the first time, the work begins</translation>
    </message>
    <message>
        <source>Linke und rechte Teilmenge beginnen mit je einem Element</source>
        <translation>Left and right part begin with one element each</translation>
    </message>
    <message>
        <source>Beginn der äußeren (repeat - until) Schleife.</source>
        <translation>Start of the outer (repeat - until) loop.</translation>
    </message>
    <message>
        <source>Ausdehnungsschleife für die linke Teilmenge beginnt</source>
        <translation>Loop that extends the left part begins</translation>
    </message>
    <message>
        <source>Element gehört in die linke Teilmenge</source>
        <translation>Element belongs in the left part</translation>
    </message>
    <message>
        <source>Linke Teilmenge ausgedehnt</source>
        <translation>Left part extended</translation>
    </message>
    <message>
        <source>Element gehört in die andere Teilmenge</source>
        <translation>Element belongs in the other part</translation>
    </message>
    <message>
        <source>Ausdehnungsschleife für die rechte Teilmenge beginnt</source>
        <translation>Loop that extends the right part begins</translation>
    </message>
    <message>
        <source>Element gehört in die rechte Teilmenge</source>
        <translation>Element belongs in the right part</translation>
    </message>
    <message>
        <source>Rechte Teilmenge ausgedehnt</source>
        <translation>Right part extended</translation>
    </message>
    <message>
        <source>Elemente werden ausgetauscht</source>
        <translation>Elements are exchanged</translation>
    </message>
    <message>
        <source>Beide Teilmenge werden ausgedehnt</source>
        <translation>Both parts are extended</translation>
    </message>
    <message>
        <source>Teilmenge grenzen aneinander oder überschneiden sich =&gt; äußere Schleife endet</source>
        <translation>Parts touch or overlap =&gt; outer loop ends</translation>
    </message>
    <message>
        <source>Linke Teilmenge schon sortiert =&gt; kein erneuter Aufruf von Quicksort</source>
        <translation>Left part already sorted =&gt; no further call of Quicksort</translation>
    </message>
    <message>
        <source>Rechte Teilmenge schon sortiert =&gt; kein erneuter Aufruf von Quicksort</source>
        <translation>Right part already sorted =&gt; no further call of Quicksort</translation>
    </message>
    <message>
        <source>Array wurde komplett sortier !!!! </source>
        <translation>The array is completely sorted!</translation>
    </message>
    <message>
        <source>Als Pivotelement wurde F[%1] ausgwählt (%2)</source>
        <translation>F[%1] was chosen as the pivot (%2)</translation>
    </message>
    <message>
        <source>Es folgt der Aufruf Quicksort (%1,%2) für die linke Teilmenge</source>
        <translation>Next comes the call Quicksort (%1,%2) for the left part</translation>
    </message>
    <message>
        <source>Es folgt der Aufruf Quicksort (%1,%2) für die rechte Teilmenge</source>
        <translation>Next comes the call Quicksort (%1,%2) for the right part</translation>
    </message>
    <message>
        <source>Pivotelement = %1</source>
        <translation>Pivot = %1</translation>
    </message>
</context>
<context>
    <name>WorksheetContent</name>
    <message>
        <source>Quicksort: Aufgabenblatt</source>
        <translation>Quicksort: exercise sheet</translation>
    </message>
    <message>
        <source>Quicksort: Lösungsblatt</source>
        <translation>Quicksort: solution sheet</translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Pivot</translation>
    </message>
    <message>
        <source>Vertauscht</source>
        <translation>Exchanged</translation>
    </message>
    <message>
        <source>Nach der Zerlegung</source>
        <translation>After partitioning</translation>
    </message>
    <message>
        <source>Es folgen</source>
        <translation>Calls next</translation>
    </message>
    <message>
        <source>Sortiert: %1</source>
        <translation>Sorted: %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message>
        <source>Das PDF konnte nicht erzeugt werden.</source>
        <translation>The PDF could not be made.</translation>
    </message>
</context>
</TS>
