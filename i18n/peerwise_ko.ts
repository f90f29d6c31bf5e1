<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>점수로 도달한 사회 계급과 남은 계급을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
&apos;peerwise --help&apos; 명령으로 옵션을 확인하세요.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;입니다.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예기치 않은 인수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>사용법: peerwise [옵션]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>표준 Qt 옵션(-platform, -style 등)도 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: 디스플레이 연결이 끊어졌습니다(X11 연결 오류 %1). 종료합니다.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: 디스플레이를 열 수 없습니다: DISPLAY와 WAYLAND_DISPLAY가 모두 설정되어 있지 않습니다. 데스크톱 세션에서 %2을(를) 시작하거나, DISPLAY를 실행 중인 X 서버로 설정하거나, &apos;xvfb-run %1&apos; 명령으로 실행하세요.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: 디스플레이를 열 수 없습니다. 데스크톱 세션에서 %2을(를) 시작하거나, DISPLAY를 실행 중인 X 서버로 설정하거나, &apos;xvfb-run %1&apos; 명령으로 실행하세요.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: 디스플레이를 열 수 없습니다(%3). 데스크톱 세션에서 %2을(를) 시작하거나, DISPLAY를 실행 중인 X 서버로 설정하거나, &apos;xvfb-run %1&apos; 명령으로 실행하세요.</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>%1; %2; %3; %4</source>
        <extracomment>A row of the ranks ahead: %1 the day the rank is reached (in the short date format), %2 the rank&apos;s name, %3 the points still needed (&quot;40 pts&quot;), %4 the flowers they cost (&quot;120 flowers&quot;). The row must fit the details list, 263 pixels in its small font.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message numerus="yes">
        <source>%n pts</source>
        <extracomment>The points still needed in a row of the ranks ahead, as short as the language allows it.</extracomment>
        <translation>
            <numerusform>%n점</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>꽃 %n송이</numerusform>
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
        <translation>시민 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>시민 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>시민 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>기사 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>기사 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>기사 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>기사 3</translation>
    </message>
    <message>
        <source>Baron 1</source>
        <translation>남작 1</translation>
    </message>
    <message>
        <source>Baron 2</source>
        <translation>남작 2</translation>
    </message>
    <message>
        <source>Baron 3</source>
        <translation>남작 3</translation>
    </message>
    <message>
        <source>Viscount 1</source>
        <translation>자작 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>자작 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>자작 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>백작 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>백작 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>백작 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>후작 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>후작 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>후작 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>공작 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>공작 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>공작 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>신분: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>최대 점수는 2160점입니다.
이 항목은 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>이 항목은 처리할 수 없습니다.
올바른 숫자 형식으로 입력하세요.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>정보: %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>계속(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Peerwise 개발자</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>초상화</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>시작 중: %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>%1 배너</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>신분:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>사교 점수</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>사회적 지위</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>현재 점수:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>남은 계급</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>확인(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>초기화(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
</context>
</TS>
