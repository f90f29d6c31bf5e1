<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>Mostra il rango sociale raggiunto da un punteggio e i ranghi ancora da raggiungere.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
Prova &apos;peerwise --help&apos; per vedere le opzioni.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>Uso: peerwise [opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>Funzionano anche le opzioni standard di Qt (come -platform e -style).</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: connessione al display persa (errore di connessione X11 %1); chiusura in corso.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: impossibile aprire un display: né DISPLAY né WAYLAND_DISPLAY sono impostate. Avvia %2 in una sessione desktop, imposta DISPLAY su un server X in esecuzione oppure eseguilo come &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: impossibile aprire un display. Avvia %2 in una sessione desktop, imposta DISPLAY su un server X in esecuzione oppure eseguilo come &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: impossibile aprire un display (%3). Avvia %2 in una sessione desktop, imposta DISPLAY su un server X in esecuzione oppure eseguilo come &apos;xvfb-run %1&apos;.</translation>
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
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n fiore</numerusform>
            <numerusform>%n fiori</numerusform>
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
        <translation>Cittadino 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>Cittadino 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>Cittadino 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>Cavaliere 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>Cavaliere 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>cavaliere 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>Cavaliere 3</translation>
    </message>
    <message>
        <source>Baron 1</source>
        <translation>Barone 1</translation>
    </message>
    <message>
        <source>Baron 2</source>
        <translation>Barone 2</translation>
    </message>
    <message>
        <source>Baron 3</source>
        <translation>Barone 3</translation>
    </message>
    <message>
        <source>Viscount 1</source>
        <translation>Visconte 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>Visconte 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>Visconte 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>Conte 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>Conte 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>Conte 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>Marchese 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>Marchese 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>Marchese 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>Duca 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>Duca 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>Duca 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>Il punteggio massimo è 2160.
Questo valore non può essere elaborato.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>Il valore non può essere elaborato.
Inserisci un numero valido.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Gli sviluppatori di Peerwise</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Avvio di %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>Banner di %1</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>Punti sociali</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>Rango sociale</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Vedi dettagli</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>Prossimi ranghi</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reimposta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
</TS>
