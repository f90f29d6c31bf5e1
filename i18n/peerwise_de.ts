<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>Zeigt den sozialen Rang, den ein Punktestand erreicht hat, und die noch kommenden Ränge.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
&apos;peerwise --help&apos; zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>Aufruf: peerwise [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>Die üblichen Qt-Optionen (etwa -platform und -style) funktionieren ebenfalls.</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: Verbindung zum Display verloren (X11-Verbindungsfehler %1); wird beendet.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: Es kann kein Display geöffnet werden: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Starte %2 in einer Desktop-Sitzung, setze DISPLAY auf einen laufenden X-Server oder rufe es als &apos;xvfb-run %1&apos; auf.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: Es kann kein Display geöffnet werden. Starte %2 in einer Desktop-Sitzung, setze DISPLAY auf einen laufenden X-Server oder rufe es als &apos;xvfb-run %1&apos; auf.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: Es kann kein Display geöffnet werden (%3). Starte %2 in einer Desktop-Sitzung, setze DISPLAY auf einen laufenden X-Server oder rufe es als &apos;xvfb-run %1&apos; auf.</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>%1; %2; %3; %4</source>
        <extracomment>A row of the ranks ahead: %1 the day the rank is reached (in the short date format), %2 the rank&apos;s name, %3 the points still needed (&quot;40 pts&quot;), %4 the flowers they cost (&quot;120 flowers&quot;). The row must fit the details list, 263 pixels in its small font.</extracomment>
        <translation>%1; %2; %3; %4</translation>
    </message>
    <message numerus="yes">
        <source>%n pts</source>
        <extracomment>The points still needed in a row of the ranks ahead, as short as the language allows it.</extracomment>
        <translation>
            <numerusform>%n Pkt.</numerusform>
            <numerusform>%n Pkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n Blume</numerusform>
            <numerusform>%n Blumen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Rank</name>
    <message>
        <source>Citizen 1</source>
        <translation>Bürger 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>Bürger 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>Bürger 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>Ritter 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>Ritter 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>Ritter 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>Ritter 3</translation>
    </message>
    <message>
        <source>Baron 1</source>
        <translation>Baron 1</translation>
    </message>
    <message>
        <source>Baron 2</source>
        <translation>Baron 2</translation>
    </message>
    <message>
        <source>Baron 3</source>
        <translation>Baron 3</translation>
    </message>
    <message>
        <source>Viscount 1</source>
        <translation>Vizegraf 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>Vizegraf 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>Vizegraf 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>Graf 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>Graf 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>Graf 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>Markgraf 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>Markgraf 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>Markgraf 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>Herzog 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>Herzog 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>Herzog 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>Die Höchstpunktzahl ist 2160.
Diese Eingabe kann nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>Die Eingabe kann nicht verarbeitet werden.
Bitte gib eine gültige Zahl ein.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Die Peerwise-Entwickler</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Start von %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>%1-Banner</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>Sozialpunkte</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>Sozialer Rang</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>Punktestand:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>Kommende Ränge</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
</context>
</TS>
