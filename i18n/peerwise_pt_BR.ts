<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>Mostra a posição social que uma pontuação alcançou e as posições que ainda faltam.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
Use &apos;peerwise --help&apos; para ver as opções.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>Uso: peerwise [opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>As opções padrão do Qt (como -platform e -style) também funcionam.</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: a conexão com a tela foi perdida (erro de conexão X11 %1); encerrando.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: não é possível abrir uma tela: nem DISPLAY nem WAYLAND_DISPLAY estão definidas. Inicie o %2 em uma sessão gráfica, aponte DISPLAY para um servidor X em execução ou execute-o como &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: não é possível abrir uma tela. Inicie o %2 em uma sessão gráfica, aponte DISPLAY para um servidor X em execução ou execute-o como &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: não é possível abrir uma tela (%3). Inicie o %2 em uma sessão gráfica, aponte DISPLAY para um servidor X em execução ou execute-o como &apos;xvfb-run %1&apos;.</translation>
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
            <numerusform>%n pt</numerusform>
            <numerusform>%n pts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n flor</numerusform>
            <numerusform>%n flores</numerusform>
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
        <translation>Cidadão 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>Cidadão 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>Cidadão 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>Cavaleiro 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>Cavaleiro 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>cavaleiro 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>Cavaleiro 3</translation>
    </message>
    <message>
        <source>Baron 1</source>
        <translation>Barão 1</translation>
    </message>
    <message>
        <source>Baron 2</source>
        <translation>Barão 2</translation>
    </message>
    <message>
        <source>Baron 3</source>
        <translation>Barão 3</translation>
    </message>
    <message>
        <source>Viscount 1</source>
        <translation>Visconde 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>Visconde 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>Visconde 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>Conde 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>Conde 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>Conde 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>Marquês 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>Marquês 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>Marquês 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>Duque 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>Duque 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>Duque 3</translation>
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
        <translation>A pontuação máxima é 2160.
Este valor não pode ser processado.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>O valor não pode ser processado.
Digite um número válido.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Os desenvolvedores do Peerwise</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Iniciando o %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>Banner do %1</translation>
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
        <translation>Pontos sociais</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>Posição social</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>Pontuação:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Ver detalhes</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>Próximas posições</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Redefinir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
</context>
</TS>
