<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>Affiche le rang social atteint par un score et les rangs encore à venir.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise&#xa0;: %1
Essayez «&#xa0;peerwise --help&#xa0;» pour voir les options.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>Utilisation&#xa0;: peerwise [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>Les options standard de Qt (comme -platform et -style) fonctionnent aussi.</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise&#xa0;: connexion à l&apos;affichage perdue (erreur de connexion X11 %1)&#xa0;; arrêt.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir un affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini. Lancez %2 dans une session de bureau, faites pointer DISPLAY vers un serveur X actif ou lancez-le avec «&#xa0;xvfb-run %1&#xa0;».</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir un affichage. Lancez %2 dans une session de bureau, faites pointer DISPLAY vers un serveur X actif ou lancez-le avec «&#xa0;xvfb-run %1&#xa0;».</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1&#xa0;: impossible d&apos;ouvrir un affichage (%3). Lancez %2 dans une session de bureau, faites pointer DISPLAY vers un serveur X actif ou lancez-le avec «&#xa0;xvfb-run %1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>%1; %2; %3; %4</source>
        <extracomment>A row of the ranks ahead: %1 the day the rank is reached (in the short date format), %2 the rank&apos;s name, %3 the points still needed (&quot;40 pts&quot;), %4 the flowers they cost (&quot;120 flowers&quot;). The row must fit the details list, 263 pixels in its small font.</extracomment>
        <translation>%1&#xa0;; %2&#xa0;; %3&#xa0;; %4</translation>
    </message>
    <message numerus="yes">
        <source>%n pts</source>
        <extracomment>The points still needed in a row of the ranks ahead, as short as the language allows it.</extracomment>
        <translation>
            <numerusform>%n pt</numerusform>
            <numerusform>%n pts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n fleur</numerusform>
            <numerusform>%n fleurs</numerusform>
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
        <translation>Citoyen 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>Citoyen 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>Citoyen 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>Chevalier 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>Chevalier 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>chevalier 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>Chevalier 3</translation>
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
        <translation>Vicomte 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>Vicomte 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>Vicomte 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>Comte 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>Comte 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>Comte 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>Marquis 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>Marquis 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>Marquis 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>Duc 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>Duc 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>Duc 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>Statut&#xa0;: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>Le maximum est de 2160 points.
Cette valeur ne peut pas être traitée.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>La valeur ne peut pas être traitée.
Veuillez saisir un nombre valide.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Les développeurs de Peerwise</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Démarrage de %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>Bannière de %1</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>Statut&#xa0;:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>Points sociaux</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>Rang social</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>Score actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Voir détails</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>Rangs à venir</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
</TS>
