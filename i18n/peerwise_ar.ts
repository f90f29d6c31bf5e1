<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>يعرض الرتبة الاجتماعية التي بلغتها النتيجة والرتب التي لا تزال أمامك.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>يعرض رقم الإصدار ثم يخرج.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
جرّب &apos;peerwise --help&apos; لعرض الخيارات.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>الاستخدام: peerwise [خيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>تعمل أيضًا خيارات Qt القياسية (مثل -platform و -style).</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: انقطع الاتصال بالشاشة (خطأ اتصال X11 رقم %1)؛ جارٍ الإنهاء.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: تعذّر فتح شاشة العرض: لم يُضبط DISPLAY ولا WAYLAND_DISPLAY. شغّل %2 ضمن جلسة سطح مكتب، أو اضبط DISPLAY على خادم X يعمل، أو شغّله بالأمر &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: تعذّر فتح شاشة العرض. شغّل %2 ضمن جلسة سطح مكتب، أو اضبط DISPLAY على خادم X يعمل، أو شغّله بالأمر &apos;xvfb-run %1&apos;.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: تعذّر فتح شاشة العرض (%3). شغّل %2 ضمن جلسة سطح مكتب، أو اضبط DISPLAY على خادم X يعمل، أو شغّله بالأمر &apos;xvfb-run %1&apos;.</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>%1; %2; %3; %4</source>
        <extracomment>A row of the ranks ahead: %1 the day the rank is reached (in the short date format), %2 the rank&apos;s name, %3 the points still needed (&quot;40 pts&quot;), %4 the flowers they cost (&quot;120 flowers&quot;). The row must fit the details list, 263 pixels in its small font.</extracomment>
        <translation>%1؛ %2؛ %3؛ %4</translation>
    </message>
    <message numerus="yes">
        <source>%n pts</source>
        <extracomment>The points still needed in a row of the ranks ahead, as short as the language allows it.</extracomment>
        <translation>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطتان</numerusform>
            <numerusform>%n نقاط</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n زهرة</numerusform>
            <numerusform>%n زهرة</numerusform>
            <numerusform>%n زهرتان</numerusform>
            <numerusform>%n زهرات</numerusform>
            <numerusform>%n زهرة</numerusform>
            <numerusform>%n زهرة</numerusform>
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
        <translation>مواطن 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>مواطن 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>مواطن 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>فارس 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>فارس 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>فارس 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>فارس 3</translation>
    </message>
    <message>
        <source>Baron 1</source>
        <translation>بارون 1</translation>
    </message>
    <message>
        <source>Baron 2</source>
        <translation>بارون 2</translation>
    </message>
    <message>
        <source>Baron 3</source>
        <translation>بارون 3</translation>
    </message>
    <message>
        <source>Viscount 1</source>
        <translation>فيكونت 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>فيكونت 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>فيكونت 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>إيرل 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>إيرل 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>إيرل 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>ماركيز 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>ماركيز 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>ماركيز 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>دوق 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>دوق 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>دوق 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>الحالة: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>الحد الأقصى للنقاط هو 2160.
لا يمكن معالجة هذه القيمة.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>لا يمكن معالجة القيمة.
يُرجى إدخال رقم بتنسيق صحيح.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>متابعة(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Peerwise</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>صورة شخصية</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>جارٍ تشغيل %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>لافتة %1</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>النقاط الاجتماعية</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>المكانة الاجتماعية</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>النتيجة الحالية:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>أظهر التفاصيل</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>الرتب القادمة</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>تحقق(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>إعادة تعيين(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حول(&amp;A)</translation>
    </message>
</context>
</TS>
