<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation>Otevře místní nápovědu: tato kopie Corvane byla sestavena bez této adresy</translation>
    </message>
    <message>
        <source>Local help</source>
        <translation>Místní nápověda</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Odhlášení</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Černá obrazovka</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernace</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Uspání</translation>
    </message>
    <message>
        <source>Execute File</source>
        <translation>Spuštění souboru</translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation>Zobrazení zprávy</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Zamknutí obrazovky</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Černá obrazovka</translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation>Počítač bude automaticky vypnut</translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation>Počítač bude automaticky restartován</translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation>Budete automaticky odhlášeni</translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation>Černá obrazovka bude automaticky zapnuta</translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation>Počítač automaticky přejde do režimu hibernace</translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation>Počítač bude automaticky uspán</translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation>Soubor bude automaticky spuštěn</translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation>Zpráva bude zobrazena</translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation>Obrazovka bude automaticky zamknuta</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>blokuje</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>zdržuje</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation>Použití: corvane [--dry-run] [minimized] [autotimer] [PŘÍKAZ NAPÁJENÍ]</translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation>Ukončí pracovní den počítače ve zvolenou chvíli.</translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation>Příkazy napájení, provedené ihned bez otevření okna (platí první, který odpovídá):</translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation>Spouštěcí slova:</translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation>spustí s minimalizovaným oknem</translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation>spustí odpočet s posledním nastavením</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation>vypíše operace napájení místo jejich provedení</translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation>vypíše, co se spuštěný Corvane chystá udělat</translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation>zastaví odpočet spuštěného Corvane</translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation>vypíše provedené, odmítnuté a nezdařené akce</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>zobrazí tento text</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>zobrazí verzi</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation>Neplatný čas.</translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation>Zvolený čas již uplynul.</translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation>Od teď lze nastavit nejvýše 1000 minut. Použijte místo toho absolutní čas.</translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>po ukončení %1</translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation>po %1 min nečinnosti</translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation>do ukončení %1</translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation>%1, doba nečinnosti neznámá</translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation>%1, nečinnost trvá %2</translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation>Server dočasně zablokoval vaši IP adresu</translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation>Server odeslal neplatná data</translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation>Synchronizace dokončena!</translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation>Systém si sám udržuje přesný čas (síťová synchronizace času je zapnutá), proto jej Corvane nezměnil. %1</translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation>Systémové hodiny nebyly změněny: Corvane k jejich nastavení nedostal oprávnění, nebo byla žádost o heslo zrušena.</translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation>Systémové hodiny se nepodařilo nastavit a zůstaly beze změny.</translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation>Z vybraného serveru se nepodařilo získat čas</translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation>1 den</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hodinu</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodinu</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutu</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutu</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundu</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundu</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>1 day, 2 hours and 3 seconds</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation>Vaše hodiny se se serverem času shodují na sekundu.</translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation>Vaše hodiny jdou o %1 napřed oproti serveru času.</translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation>Vaše hodiny jdou o %1 pozadu oproti serveru času.</translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation>%1

Server času: %2
Vaše hodiny: %3

Nastavit hodiny podle serveru času?</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Nápověda Corvane</translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation>Stránky nápovědy chybí: %1 nelze najít. Přeinstalace Corvane je obnoví.</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation>Vybrat soubor</translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation>Není vybrán žádný soubor!</translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation>K tomuto souboru není přiřazen žádný program: %1</translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation>Soubor, který se má nyní spustit, neexistuje!</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Program se nepodařilo spustit: %1</translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation>Soubor není spustitelný. Aby jej bylo možné spustit, nastavte mu spustitelnost příkazem chmod +x nebo v jeho vlastnostech: %1</translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation>Toto je složka a k otevírání složek není nastaven žádný program: %1</translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation>Program, který tento soubor otevírá, se nepodařilo spustit: %1</translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation>Program %1, který tento soubor otevírá, se nepodařilo spustit: %2</translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation>Uvozovky v příkazu nejsou uzavřeny: %1</translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation>Příkazy se spouštějí bez shellu, takže %1 v nich nic neznamená. Dejte jej do uvozovek, aby se předal beze změny, nebo příkaz vložte do skriptu: %2</translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation>Brání tomu: %1.</translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation>Systém požadavek odmítl nebo jej nepodporuje.</translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation>Vypnutí se nezdařilo. %1</translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation>Restart se nezdařil. %1</translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation>Odhlášení se nezdařilo. %1</translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation>Hibernace se nezdařila. %1</translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation>Systém tuto funkci nepodporuje.</translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation>Uspání se nezdařilo. %1</translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation>Zamknutí obrazovky se nezdařilo. Systém tuto funkci nepodporuje.</translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation>Čekání %1 s!</translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation>pro tohoto uživatele neběží žádný Corvane (nebo neodpověděl)</translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation>nic není naplánováno</translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation>neběží žádný odpočet</translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation>odpočet zastaven</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>nejde o běžný soubor</translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation>existující soubor nelze přečíst, proto zůstává beze změny</translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation>seznam obsahuje více než %1 úloh</translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation>Seznam úloh nelze přečíst! %1 není běžný soubor. Corvane jej ponechá beze změny a začne s prázdným seznamem.</translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation>Seznam úloh nelze přečíst! Zkontrolujte, zda máte oprávnění ke čtení %1. Corvane soubor ponechá beze změny a začne s prázdným seznamem.</translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation>Seznam úloh uvádí akce, které Corvane nezná: „%1“. Tyto úlohy zůstanou v seznamu tak, jak jsou zapsány, a nikdy se neprovedou; upravte je a zvolte akci.</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation>Vybrané dny</translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation>Soubor timeservers.txt neexistuje! Přeinstalujte Corvane nebo tento soubor vytvořte znovu.</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>%1: %2 in %3</source>
        <comment>Corvane: Shutdown in 0:04:59</comment>
        <translation>%1: %2 za %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>Corvane: Shutdown when firefox ends</comment>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation>Za 1 minutu</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation>
            <numerusform>Za %n minutu</numerusform>
            <numerusform>Za %n minuty</numerusform>
            <numerusform>Za %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, podle odpočtu.</translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, podle úlohy %2.</translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, podle úlohy „%2“.</translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation>O aplikaci Corvane</translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation>Tervolin na webu</translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation> Online  &gt;&gt;</translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation>Stránka produktu Corvane</translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation>Bezplatná technická podpora</translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation>Kontakt e-mailem</translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation>Další software Tervolin</translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation>Domovská stránka Tervolin:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation>Copyright © 2026 vývojáři Corvane.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Licencováno pod GNU GPL verze 3 nebo novější.</translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation>S dotazy se na nás neváhejte obrátit.</translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation>Synchronizace s atomovými hodinami</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Atomové hodiny</translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation>Synchronizujte čas s atomovými hodinami online</translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation>Výběr serveru</translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation>Vyberte server, ze kterého se získá čas (výchozí by měl fungovat):</translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation>Vyberte server, ze kterého se získá čas</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>Synchroni&amp;zovat</translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation>Synchronizovat systémové hodiny s atomovými hodinami online</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím…</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Místní čas</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Místní čas:</translation>
    </message>
    <message>
        <source>Local date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation>Předchozí čas:</translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation>Předchozí datum:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>nedostupné</translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation>Poznámka: Pro tuto funkci musíte být online!</translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation>Poznámka: Pokud používáte firewall, musíte Corvane povolit připojení.</translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation>Zkuste to prosím později, server je přetížený.</translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation>Synchronizace není možná. Nejspíš nejste online</translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation>Atomové hodiny Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation>Corvane se bude minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>Spouš&amp;tění</translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation>&amp;Minimalizace</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Vypínání</translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation>P&amp;lánování</translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation>Nastavení spouštění</translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation>Nastavení minimalizace</translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation>Nastavení vypínání</translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation>Nastavení plánování</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation>Corvane při startu systému</translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation>Spouštět Corvane při sta&amp;rtu systému</translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation>Corvane se spustí po přihlášení</translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation>Spouštět Corvane m&amp;inimalizovaný</translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation>Corvane se spustí minimalizovaný</translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation>Automaticky sp&amp;ustit odpočet po startu</translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation>Odpočet časovače se spustí automaticky</translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation>Nezobrazovat při startu upo&amp;zornění</translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation>Upozornění o spuštěném odpočtu se nezobrazí</translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation>Poznámka: Automaticky se spustí odpočet nastavený v části „Časovač“; naplánované úlohy běží bez ohledu na to.</translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation>Minimalizace</translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation>Corvane při minimalizaci</translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation>Minimalizovat Corvane na pan&amp;el úloh</translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation>Corvane se bude minimalizovat normálně</translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation>Minimalizovat Corvane do oznamovací o&amp;blasti</translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation>Tlačítko &amp;zavřít a Escape minimalizují Corvane</translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation>Tlačítko zavřít [X] a Escape Corvane minimalizují místo ukončení</translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation>(Běžná minimalizace)</translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation>(Malá ikona vedle hodin)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Vypínání</translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation>Corvane při vypínání</translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation>Vždy v&amp;ynutit vypnutí</translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation>Při vypínání a restartu budou všechny nereagující programy ukončeny </translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation>Spustit prog&amp;ram před vypnutím/restartem/odhlášením</translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation>Vybraný program se automaticky spustí před vypnutím, restartem nebo odhlášením a Corvane počká zvolenou dobu</translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation>Vy&amp;brat program</translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation>Vyberte program, který se spustí před vypnutím</translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation>Zobrazit potvrzovací okno s časovým l&amp;imitem</translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation>Před vypnutím se zobrazí potvrzovací okno se zadaným časovým limitem</translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation>Časový limit potvrzovacího okna</translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation>(Nereagující programy budou ukončeny)</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Počkat</translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation>s po spuštění</translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation>Časový limit potvrzovacího okna (v sekundách):</translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation>(0 vypne časový limit)</translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation>Varovat před akcí</translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation>Před vypnutím, restartem, odhlášením, hibernací nebo uspáním z odpočtu či úlohy se zobrazí oznámení</translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation>Minuty před akcí, oddělené čárkami</translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation>min předem</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Plánování</translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation>Corvane při plánování</translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation>Povol&amp;it plánování</translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation>Zcela zapnout nebo vypnout plánování</translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation>Maximální zpoždění:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation>Je-li úloha naplánována na 17:00:00 a počítač v tu chvíli na 5 sekund zamrzne, akce se při maximálním zpoždění 5 sekund přesto provede. Doporučeny jsou tři sekundy.</translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation>Toto pracovní prostředí nemá oznamovací oblast: Corvane se místo toho minimalizuje na panel úloh</translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation>Snadné plánování různých úloh</translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation>Př&amp;idat</translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation>Naplánovat novou úlohu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Up&amp;ravit</translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation>Upravit vybranou úlohu</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ode&amp;brat</translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation>Odebrat vybranou úlohu</translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation>Odebrat &amp;vše</translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation>Odebrat všechny úlohy</translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation>Zaškrtnuté položky jsou aktivní.</translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation>Seznam úloh nelze uložit do %1: %2. Úlohy zůstanou tak, jak jsou zobrazeny, dokud Corvane neskončí, ale při příštím spuštění budou takové, jak byly naposledy uloženy.</translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation>Seznam je prázdný! Chcete naplánovat novou úlohu?</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>Seznam je prázdný!</translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation>Opravdu chcete odebrat vybranou položku?</translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation>Opravdu chcete odebrat všechny položky ze seznamu?</translation>
    </message>
</context>
<context>
    <name>corvane::SystemTray</name>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Nabídka</translation>
    </message>
    <message>
        <source>&amp;Corvane Menu</source>
        <translation>Nabídka &amp;Corvane</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ukončit</translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kdy</translation>
    </message>
</context>
<context>
    <name>corvane::TimerSection</name>
    <message>
        <source>Current</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Časovač</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Hlasitost:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation>Akce k provedení</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Nastavit akci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation>Použít a&amp;bsolutní čas</translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation>Použít absolutní čas (např. 12:00:00)</translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation>Zobrazit černou obra&amp;zovku</translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation>Po spuštění odpočtu se zobrazí černá obrazovka</translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation>Pomalu snižovat &amp;hlasitost</translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation>Hlasitost systému se během odpočtu bude pomalu snižovat</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation>Hlasitost se pod tuto hranici nesníží</translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation>Čas akce</translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation>Za kolik minut:</translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation>Kolik minut čekat před provedením akce</translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation>Čas akce:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Hodiny:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuty:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Sekundy:</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation>N&amp;yní</translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation>Nastavit aktuální čas</translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation>Vybrat d&amp;en</translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation>Vybrat datum akce</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Sp&amp;ustit</translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation>Spustit / zastavit odpočet</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Chybné číslo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Zastav&amp;it</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Zadejte prosím zprávu</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation>(žádný)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spouštěč</translation>
    </message>
    <message>
        <source>At a time</source>
        <translation>V určený čas</translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation>Po ukončení programu</translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation>Po nečinnosti</translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation>Na co akce čeká</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>V&amp;ybrat…</translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation>Vyberte program, po jehož ukončení akce následuje</translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation>Pak čekat (min):</translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation>Kolik minut čekat po ukončení programu</translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation>Po jeho ukončení se při příštím spuštění nepamatuje.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation>Minuty bez aktivity:</translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation>Kolik minut se nikdo nesmí dotknout klávesnice ani myši</translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation>Stisk klávesy nebo pohyb myši začne čekání znovu.</translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation>Akce následuje, jakmile se nikdo po zadaný počet minut nedotkne klávesnice ani myši</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation>Toto pracovní prostředí nesděluje dobu nečinnosti (GNOME, KDE nebo prostředí X11 ano)</translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation>Vyberte program, na který se má čekat.</translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation>Počet minut čekání po programu musí být celé číslo od 0 do 1000.</translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation>Corvane nemůže sledovat %1: %2</translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation>Počet minut nečinnosti musí být celé číslo od 1 do 1440.</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation>Toto pracovní prostředí nesděluje dobu nečinnosti.</translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation>Sem zadejte komentář k úloze</translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation>Zadejte prosím komentář k úloze</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Naplánovaná úloha</translation>
    </message>
    <message>
        <source>How often?</source>
        <translation>Jak často?</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Jednou</translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation>Úloha se provede jen jednou a pak se odstraní</translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation>D&amp;enně</translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation>Úloha se bude provádět každý den</translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation>&amp;Vybrané dny</translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation>Úloha se bude provádět jen ve vybrané dny</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>Po&amp;ndělí</translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation>Provádět v pondělí</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>Úter&amp;ý</translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation>Provádět v úterý</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>&amp;Středa</translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation>Provádět ve středu</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>Č&amp;tvrtek</translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation>Provádět ve čtvrtek</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Pátek</translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation>Provádět v pátek</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>So&amp;bota</translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation>Provádět v sobotu</translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation>Nedě&amp;le</translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation>Provádět v neděli</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Date when the task is performed</source>
        <translation>Datum provedení úlohy</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>&amp;Dnes</translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation>Použít dnešní datum</translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation>Vybrat datu&amp;m</translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation>Vybrat jiné datum</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>&amp;Komentář</translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation>Komentář k úloze. Zobrazuje se jen v seznamu úloh</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation>Akce k provedení</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Nastavit akci</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>&amp;Aktuální čas</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Nastavit na aktuální čas</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Hodiny:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuty:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Sekundy:</translation>
    </message>
    <message>
        <source>Current Time and Date</source>
        <translation>Aktuální čas a datum</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Př&amp;idat</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>neuplatňuje se</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Zadejte prosím zprávu</translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation>Varování: Seznam už obsahuje %1 úloh, což je nejvíce, kolik Corvane dokáže uchovat. Než přidáte novou úlohu, některou odeberte.</translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation>Varování: Při zadaném datu a čase se úloha nikdy neprovede. Pokračovat?</translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation>Varování: Nevybrali jste žádný den, tato úloha se nikdy neprovede!</translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation>Vypínání…</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Varování!</translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation>&amp;PROVÉST HNED</translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation>Provést akci</translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation>&amp;ZRUŠIT</translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation>Zrušit akci</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 za %n sekundu.</numerusform>
            <numerusform>%1 za %n sekundy.</numerusform>
            <numerusform>%1 za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Held back by:</source>
        <translation>Brání tomu:</translation>
    </message>
    <message>
        <source>Forced: Corvane overrides them.</source>
        <translation>Vynuceno: Corvane je obejde.</translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation>Vybrat datum</translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation>Dvakrát klikněte na požadované datum.</translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation>Corvane – zadání textu</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Zadejte prosím zprávu</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will not be executed.</source>
        <translation>Odpočet je kratší než tři minuty. Z bezpečnostních důvodů proto nebude spuštěn.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 za %n sekundu.</numerusform>
            <numerusform>%1 za %n sekundy.</numerusform>
            <numerusform>%1 za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>Ča&amp;sovač</translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation>Časovač vypnutí</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>&amp;Plánovač</translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation>Plánovač úloh</translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation>&amp;Atomové hodiny</translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation>Synchronizace s atomovými hodinami</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation>Nastavení programu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>O aplikaci Corvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápově&amp;da</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Ukončit Corvane</translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation>Chyba při načítání nastavení!</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation>%1 dne %2 v %3</translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation>Nebude provedeno: %1. Přesto ukončit?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>%1: the action&apos;s notice, %2: what the countdown waits for</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>corvane::frmMessagebox</name>
    <message>
        <source>Corvane Message</source>
        <translation>Zpráva Corvane</translation>
    </message>
    <message>
        <source>Message!</source>
        <translation>Zpráva!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation>Zavřít zprávu</translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation>Vybrat program</translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation>Filtrovat podle názvu nebo příkazového řádku</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proces</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Příkazový řádek</translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation>Akce následuje po ukončení tohoto programu:</translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation>Výběr souboru</translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation>Vyberte soubor</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation>&amp;Procházet…</translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation>Vyhledat soubor</translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation>Parametry (volitelné):</translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation>- Můžete zadat i příkazy shellu</translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation>- Podporovány jsou i webové odkazy</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation>Zadaný soubor neexistuje!</translation>
    </message>
</context>
<context>
    <name>corvane::platform::LinuxNotifier</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>corvane: unknown option &apos;%1&apos;</source>
        <translation>corvane: neznámá volba „%1“</translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation>corvane: začíná znakem U+%1, ne znakem „-“, kterým začínají volby</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (zkušební běh)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation>Corvane už běží!</translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation>%1: selhání – systém požadavek odmítl nebo jej nepodporuje</translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>corvane: není k dispozici grafický displej pro hlavní okno (DISPLAY a WAYLAND_DISPLAY nejsou nastaveny)</translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation>Nastavení nelze zapsat! Zkontrolujte, zda máte oprávnění k zápisu do %1.</translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation>Nastavení nelze přečíst! %1 není běžný soubor. Corvane pokračuje s výchozím nastavením a ponechá jej beze změny.</translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation>Nastavení nelze přečíst! Zkontrolujte, zda máte oprávnění ke čtení %1. Corvane pokračuje s výchozím nastavením a soubor ponechá beze změny.</translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation>Chyba při vytváření souboru nastavení!</translation>
    </message>
</context>
</TS>
