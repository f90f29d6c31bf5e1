<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the social rank a score has reached and the ranks still ahead.</source>
        <translation>Bir skorun ulaştığı sosyal unvanı ve sıradaki unvanları gösterir.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>peerwise: %1
Try &apos;peerwise --help&apos; for the options.</source>
        <extracomment>%1 says what is wrong with the command line.</extracomment>
        <translation>peerwise: %1
Seçenekler için &apos;peerwise --help&apos; yazın.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Bilinmeyen seçenek &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>beklenmeyen argüman &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: peerwise [options]</source>
        <translation>Kullanım: peerwise [seçenekler]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>The standard Qt options (such as -platform and -style) also work.</source>
        <translation>Standart Qt seçenekleri (-platform ve -style gibi) de kullanılabilir.</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>peerwise: the connection to the display was lost (X11 connection error %1); ending.</source>
        <translation>peerwise: ekran bağlantısı koptu (X11 bağlantı hatası %1); kapanıyor.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: ekran açılamıyor: ne DISPLAY ne de WAYLAND_DISPLAY ayarlı. %2 uygulamasını bir masaüstü oturumunda başlatın, DISPLAY değişkenini çalışan bir X sunucusuna ayarlayın ya da uygulamayı &apos;xvfb-run %1&apos; olarak çalıştırın.</translation>
    </message>
    <message>
        <source>%1: cannot open a display. Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <translation>%1: ekran açılamıyor. %2 uygulamasını bir masaüstü oturumunda başlatın, DISPLAY değişkenini çalışan bir X sunucusuna ayarlayın ya da uygulamayı &apos;xvfb-run %1&apos; olarak çalıştırın.</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%3). Start %2 in a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run %1&apos;.</source>
        <extracomment>%3 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>%1: ekran açılamıyor (%3). %2 uygulamasını bir masaüstü oturumunda başlatın, DISPLAY değişkenini çalışan bir X sunucusuna ayarlayın ya da uygulamayı &apos;xvfb-run %1&apos; olarak çalıştırın.</translation>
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
            <numerusform>%n puan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flowers</source>
        <extracomment>The flowers the points still needed cost, in a row of the ranks ahead.</extracomment>
        <translation>
            <numerusform>%n çiçek</numerusform>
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
        <translation>Yurttaş 1</translation>
    </message>
    <message>
        <source>Citizen 2</source>
        <translation>Yurttaş 2</translation>
    </message>
    <message>
        <source>Citizen 3</source>
        <translation>Yurttaş 3</translation>
    </message>
    <message>
        <source>Knight 1</source>
        <translation>Şövalye 1</translation>
    </message>
    <message>
        <source>Knight 2</source>
        <translation>Şövalye 2</translation>
    </message>
    <message>
        <source>knight 2</source>
        <extracomment>The standing of a score from 140 to 204, which the game writes in lower case; in a language without letter case, the same as &quot;Knight 2&quot;.</extracomment>
        <translation>şövalye 2</translation>
    </message>
    <message>
        <source>Knight 3</source>
        <translation>Şövalye 3</translation>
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
        <translation>Vikont 1</translation>
    </message>
    <message>
        <source>Viscount 2</source>
        <translation>Vikont 2</translation>
    </message>
    <message>
        <source>Viscount 3</source>
        <translation>Vikont 3</translation>
    </message>
    <message>
        <source>Earl 1</source>
        <translation>Kont 1</translation>
    </message>
    <message>
        <source>Earl 2</source>
        <translation>Kont 2</translation>
    </message>
    <message>
        <source>Earl 3</source>
        <translation>Kont 3</translation>
    </message>
    <message>
        <source>Marquis 1</source>
        <translation>Marki 1</translation>
    </message>
    <message>
        <source>Marquis 2</source>
        <translation>Marki 2</translation>
    </message>
    <message>
        <source>Marquis 3</source>
        <translation>Marki 3</translation>
    </message>
    <message>
        <source>Duke 1</source>
        <translation>Dük 1</translation>
    </message>
    <message>
        <source>Duke 2</source>
        <translation>Dük 2</translation>
    </message>
    <message>
        <source>Duke 3</source>
        <translation>Dük 3</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Status: %1</source>
        <extracomment>The status line after a check: %1 is the rank the score has reached, as &quot;Knight 2&quot;. It must fit 97 pixels with the longest rank name of all.</extracomment>
        <translation>Durum: %1</translation>
    </message>
    <message>
        <source>The maximum points is 2160.
This item cannot be processed.</source>
        <translation>En fazla 2160 puan girilebilir.
Bu değer işlenemez.</translation>
    </message>
    <message>
        <source>The item cannot be processed.
Please input a correct numeric format.</source>
        <translation>Değer işlenemiyor.
Lütfen geçerli bir sayı girin.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Hakkında: %1</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Devam</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>© The Peerwise developers</source>
        <translation>© Peerwise geliştiricileri</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portre</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Starting %1</source>
        <extracomment>A window title. It ends with %1, the program&apos;s name: the toolkit adds the name to a title that does not end with it.</extracomment>
        <translation>Başlatılıyor: %1</translation>
    </message>
    <message>
        <source>%1 banner</source>
        <translation>%1 afişi</translation>
    </message>
</context>
<context>
    <name>frmThisForm</name>
    <message>
        <source>Status:</source>
        <extracomment>The status label before any check, and after Reset: the status line without a rank.</extracomment>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Social points</source>
        <translation>Sosyal puanlar</translation>
    </message>
    <message>
        <source>Social standing</source>
        <translation>Sosyal konum</translation>
    </message>
    <message>
        <source>Current score:</source>
        <translation>Mevcut skor:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Ranks ahead</source>
        <translation>Sıradaki unvanlar</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Kontrol et</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Sıfırla</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
</context>
</TS>
