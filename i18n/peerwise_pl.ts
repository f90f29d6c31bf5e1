<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>Pokazuje rangę społeczną osiągniętą przy danym wyniku i rangi, które są jeszcze przed tobą.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
Wpisz &apos;peerwise --help&apos;, aby zobaczyć opcje.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>Użycie: peerwise [opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>Działają też standardowe opcje Qt (np. -platform i -style).</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: utracono połączenie z ekranem (błąd połączenia X11 %1); kończę działanie.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: nie można otworzyć ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY. Uruchom %2 w sesji graficznej, ustaw DISPLAY na działający serwer X albo uruchom program poleceniem &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: nie można otworzyć ekranu. Uruchom %2 w sesji graficznej, ustaw DISPLAY na działający serwer X albo uruchom program poleceniem &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: nie można otworzyć ekranu (%3). Uruchom %2 w sesji graficznej, ustaw DISPLAY na działający serwer X albo uruchom program poleceniem &apos;xvfb-run %1&apos;.</translation>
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
            <numerusform>%n pkt</numerusform>
            <numerusform>%n pkt</numerusform>
            <numerusform>%n pkt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n kwiat</numerusform>
            <numerusform>%n kwiaty</numerusform>
            <numerusform>%n kwiatów</numerusform>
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
        <translation>Obywatel 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>Obywatel 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>Obywatel 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>Rycerz 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>Rycerz 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>rycerz 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>Rycerz 3</translation>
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
        <translation>Wicehrabia 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>Wicehrabia 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>Wicehrabia 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>Hrabia 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>Hrabia 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>Hrabia 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>Markiz 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>Markiz 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>Markiz 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>Książę 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>Książę 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>Książę 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>Maksymalna liczba punktów to 2160.
Tego wpisu nie można przetworzyć.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>Nie można przetworzyć wpisu.
Wpisz liczbę w poprawnym formacie.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Twórcy programu Peerwise</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Uruchamianie programu %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>Baner programu %1</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>Punkty społeczne</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>Pozycja społeczna</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>Twój wynik:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>Kolejne rangi</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
</context>
</TS>
