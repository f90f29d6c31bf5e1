<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>显示积分已达到的社会等级及后续等级。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本信息并退出。</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
运行 &apos;peerwise --help&apos; 查看可用选项。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>用法：peerwise [选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>也可使用标准 Qt 选项（如 -platform 和 -style）。</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: 与显示服务器的连接已断开（X11 连接错误 %1），程序即将退出。</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: 无法打开显示：DISPLAY 和 WAYLAND_DISPLAY 均未设置。请在桌面会话中启动 %2，将 DISPLAY 设为正在运行的 X 服务器，或以 &apos;xvfb-run %1&apos; 方式运行。</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: 无法打开显示。请在桌面会话中启动 %2，将 DISPLAY 设为正在运行的 X 服务器，或以 &apos;xvfb-run %1&apos; 方式运行。</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: 无法打开显示（%3）。请在桌面会话中启动 %2，将 DISPLAY 设为正在运行的 X 服务器，或以 &apos;xvfb-run %1&apos; 方式运行。</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>%1; %2; %3; %4</source>
        <extracomment>A row of the ranks ahead: %1 the day the rank is reached (in the short date format), %2 the rank&apos;s name, %3 the points still needed (&quot;40 pts&quot;), %4 the flowers they cost (&quot;120 flowers&quot;). The row must fit the details list, 263 pixels in its small font.</extracomment>
        <translation>%1；%2；%3；%4</translation>
    </message>
    <message numerus="yes">
        <source>%n pts</source>
        <extracomment>The points still needed in a row of the ranks ahead, as short as the language allows it.</extracomment>
        <translation>
            <numerusform>%n积分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n朵花</numerusform>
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
        <translation>平民 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>平民 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>平民 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>骑士 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>骑士 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>骑士 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>骑士 3</translation>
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
        <translation>身份：%1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>积分最高为 2160。
无法处理此项。</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>无法处理此项。
请输入正确的数字格式。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>继续(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Peerwise 开发者</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>正在启动 %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>%1 横幅</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>身份：</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>社交积分</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>社会地位</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>当前积分：</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>显示详情</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>后续等级</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>查询(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
</TS>
