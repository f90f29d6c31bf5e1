<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>Показывает социальный ранг, достигнутый при данном счёте, и ранги, которые ещё впереди.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
Список параметров: &apos;peerwise --help&apos;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>Использование: peerwise [параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>Также работают стандартные параметры Qt (например, -platform и -style).</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: потеряно соединение с дисплеем (ошибка соединения X11 %1); завершение работы.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: не удаётся открыть дисплей: не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY. Запустите %2 в графическом сеансе, укажите в DISPLAY работающий X-сервер или запустите программу как &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: не удаётся открыть дисплей. Запустите %2 в графическом сеансе, укажите в DISPLAY работающий X-сервер или запустите программу как &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: не удаётся открыть дисплей (%3). Запустите %2 в графическом сеансе, укажите в DISPLAY работающий X-сервер или запустите программу как &apos;xvfb-run %1&apos;.</translation>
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
            <numerusform>%n оч.</numerusform>
            <numerusform>%n оч.</numerusform>
            <numerusform>%n оч.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n цветок</numerusform>
            <numerusform>%n цветка</numerusform>
            <numerusform>%n цветков</numerusform>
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
        <translation>Гражданин 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>Гражданин 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>Гражданин 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>Рыцарь 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>Рыцарь 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>рыцарь 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>Рыцарь 3</translation>
    </message>
    <message>
        <source>Baron 1</source>
        <translation>Барон 1</translation>
    </message>
    <message>
        <source>Baron 2</source>
        <translation>Барон 2</translation>
    </message>
    <message>
        <source>Baron 3</source>
        <translation>Барон 3</translation>
    </message>
    <message>
        <source>Viscount 1</source>
        <translation>Виконт 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>Виконт 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>Виконт 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>Граф 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>Граф 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>Граф 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>Маркиз 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>Маркиз 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>Маркиз 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>Герцог 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>Герцог 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>Герцог 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>Ранг: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>Максимум — 2160 очков.
Это значение обработать нельзя.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>Значение обработать нельзя.
Введите число в правильном формате.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Разработчики Peerwise</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Запуск %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>Баннер %1</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>Ранг:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>Социальные очки</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>Положение в обществе</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>Ваш счёт:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>Следующие ранги</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
</TS>
