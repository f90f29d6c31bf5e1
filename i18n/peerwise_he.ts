<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>מציג את הדרגה החברתית שאליה הגיע הניקוד ואת הדרגות שעוד לפניכם.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>הצגת עזרה זו ויציאה.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>הצגת הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
לרשימת האפשרויות הריצו &apos;peerwise --help&apos;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>אפשרות לא מוכרת &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ארגומנט לא צפוי &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>שימוש: peerwise [אפשרויות]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>גם אפשרויות Qt הרגילות (למשל -platform, -style) פועלות.</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: החיבור לתצוגה אבד (שגיאת חיבור X11 %1); התוכנית נסגרת.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: לא ניתן לפתוח תצוגה: לא הוגדרו DISPLAY או WAYLAND_DISPLAY. הפעילו את %2 בסביבת שולחן עבודה, הגדירו את DISPLAY לשרת X פעיל, או הריצו אותו כך: &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: לא ניתן לפתוח תצוגה. הפעילו את %2 בסביבת שולחן עבודה, הגדירו את DISPLAY לשרת X פעיל, או הריצו אותו כך: &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: לא ניתן לפתוח תצוגה (%3). הפעילו את %2 בסביבת שולחן עבודה, הגדירו את DISPLAY לשרת X פעיל, או הריצו אותו כך: &apos;xvfb-run %1&apos;.</translation>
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
            <numerusform>%n נק׳</numerusform>
            <numerusform>%n נק׳</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n פרח</numerusform>
            <numerusform>%n פרחים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Rank</name>
    <message>
        <source>Citizen 1</source>
        <translation>אזרח 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>אזרח 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>אזרח 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>אביר 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>אביר 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>אביר 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>אביר 3</translation>
    </message>
    <message>
        <source>Baron 1</source>
        <translation>ברון 1</translation>
    </message>
    <message>
        <source>Baron 2</source>
        <translation>ברון 2</translation>
    </message>
    <message>
        <source>Baron 3</source>
        <translation>ברון 3</translation>
    </message>
    <message>
        <source>Viscount 1</source>
        <translation>ויקונט 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>ויקונט 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>ויקונט 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>רוזן 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>רוזן 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>רוזן 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>מרקיז 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>מרקיז 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>מרקיז 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>דוכס 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>דוכס 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>דוכס 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>מצב: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>המקסימום הוא 2160 נקודות.
לא ניתן לעבד ערך זה.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>לא ניתן לעבד את הערך.
נא להזין מספר בתבנית תקינה.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>אודות %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>המשך(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה(&amp;X)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© מפתחי Peerwise</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>דיוקן</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>הפעלת %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>כרזת %1</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>נקודות חברתיות</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>מעמד חברתי</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>ניקוד נוכחי:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>הצג פרטים</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>הדרגות הבאות</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>בדיקה(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>איפוס(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>אודות(&amp;A)</translation>
    </message>
</context>
</TS>
