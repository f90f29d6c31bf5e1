<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>スコアで到達した社会階級と、今後の階級を表示します。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
オプションは &apos;peerwise --help&apos; で確認してください。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>使い方: peerwise [オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>標準の Qt オプション (-platform や -style など) も使用できます。</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: ディスプレイとの接続が失われました (X11 接続エラー %1)。終了します。</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: ディスプレイを開けません: DISPLAY も WAYLAND_DISPLAY も設定されていません。%2 をデスクトップセッションで起動するか、DISPLAY に実行中の X サーバーを設定するか、&apos;xvfb-run %1&apos; として実行してください。</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: ディスプレイを開けません。%2 をデスクトップセッションで起動するか、DISPLAY に実行中の X サーバーを設定するか、&apos;xvfb-run %1&apos; として実行してください。</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: ディスプレイを開けません (%3)。%2 をデスクトップセッションで起動するか、DISPLAY に実行中の X サーバーを設定するか、&apos;xvfb-run %1&apos; として実行してください。</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>%1; %2; %3; %4</source>
        <extracomment>A row of the ranks ahead: %1 the day the rank is reached (in the short date format), %2 the rank&apos;s name, %3 the points still needed (&quot;40 pts&quot;), %4 the flowers they cost (&quot;120 flowers&quot;). The row must fit the details list, 263 pixels in its small font.</extracomment>
        <translation>%1、%2、%3、%4</translation>
    </message>
    <message numerus="yes">
        <source>%n pts</source>
        <extracomment>The points still needed in a row of the ranks ahead, as short as the language allows it.</extracomment>
        <translation>
            <numerusform>%npt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n本の花</numerusform>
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
        <translation>市民 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>市民 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>市民 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>騎士 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>騎士 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>騎士 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>騎士 3</translation>
    </message>
    <message>
        <source>Baron 1</source>
        <translation>男爵 1</translation>
    </message>
    <message>
        <source>Baron 2</source>
        <translation>男爵 2</translation>
    </message>
    <message>
        <source>Baron 3</source>
        <translation>男爵 3</translation>
    </message>
    <message>
        <source>Viscount 1</source>
        <translation>子爵 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>子爵 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>子爵 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>伯爵 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>伯爵 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>伯爵 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>侯爵 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>侯爵 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>侯爵 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>公爵 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>公爵 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>公爵 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>身分：%1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>ポイントの上限は 2160 です。
この項目は処理できません。</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>この項目は処理できません。
正しい数値の形式で入力してください。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>バージョン情報: %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>続行(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Peerwise 開発者</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像画</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>起動中: %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>%1 のバナー</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>身分：</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>社交ポイント</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>社会的地位</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>現在スコア：</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>今後の階級</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>判定(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
</context>
</TS>
