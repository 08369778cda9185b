<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation>Otwiera lokalną pomoc: ta kopia Corvane została zbudowana bez tego adresu</translation>
    </message>
    <message>
        <source>Local help</source>
        <translation>Lokalna pomoc</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation>Wyłączenie</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Wylogowanie</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Czarny ekran</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernacja</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Uśpienie</translation>
    </message>
    <message>
        <source>Execute File</source>
        <translation>Uruchomienie pliku</translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation>Wyświetlenie komunikatu</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Blokada ekranu</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Czarny ekran</translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation>Komputer zostanie automatycznie wyłączony</translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation>Komputer zostanie automatycznie uruchomiony ponownie</translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation>Nastąpi automatyczne wylogowanie</translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation>Czarny ekran zostanie automatycznie włączony</translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation>Komputer automatycznie przejdzie w stan hibernacji</translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation>Komputer zostanie automatycznie uśpiony</translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation>Plik zostanie automatycznie uruchomiony</translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation>Komunikat zostanie wyświetlony</translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation>Ekran zostanie automatycznie zablokowany</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>blokuje</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>opóźnia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation>Użycie: corvane [--dry-run] [minimized] [autotimer] [POLECENIE ZASILANIA]</translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation>Kończy dzień pracy komputera o wybranej porze.</translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation>Polecenia zasilania, wykonywane od razu bez otwierania okna (obowiązuje pierwsze pasujące):</translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation>Słowa startowe:</translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation>uruchamia ze zminimalizowanym oknem</translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation>uruchamia odliczanie z ostatnimi ustawieniami</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation>wypisuje operacje zasilania zamiast je wykonywać</translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation>wypisuje, co zamierza zrobić działający Corvane</translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation>zatrzymuje odliczanie działającego Corvane</translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation>wypisuje wykonane, odrzucone i nieudane akcje</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>wyświetla ten tekst</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>wyświetla wersję</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation>Nieprawidłowy czas.</translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation>Wybrany czas już minął.</translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation>Można ustawić najwyżej 1000 minut od teraz. Zamiast tego użyj dokładnej godziny.</translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>po zakończeniu %1</translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation>po %1 min bezczynności</translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation>do zakończenia %1</translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation>%1, czas bezczynności nieznany</translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation>%1, bezczynność trwa %2</translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation>Serwer tymczasowo zablokował adres IP tego komputera</translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation>Serwer wysłał nieprawidłowe dane</translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation>Synchronizacja zakończona!</translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation>System sam dba o dokładność zegara (synchronizacja czasu przez sieć jest włączona), więc Corvane go nie zmienił. %1</translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation>Zegar systemowy nie został zmieniony: Corvane nie otrzymał uprawnień, aby go ustawić, lub prośba o hasło została anulowana.</translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation>Nie udało się ustawić zegara systemowego; pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation>Nie udało się pobrać czasu z wybranego serwera</translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzinę</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutę</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundę</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>1 day, 2 hours and 3 seconds</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation>Zegar komputera zgadza się z serwerem czasu co do sekundy.</translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation>Zegar komputera spieszy się o %1 względem serwera czasu.</translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation>Zegar komputera spóźnia się o %1 względem serwera czasu.</translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation>%1

Serwer czasu: %2
Zegar komputera: %3

Ustawić zegar według serwera czasu?</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Pomoc programu Corvane</translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation>Brak stron pomocy: nie znaleziono %1. Ponowna instalacja Corvane je przywróci.</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation>Nie wybrano pliku!</translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation>Z tym plikiem nie jest skojarzony żaden program: %1</translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation>Plik, który miał zostać teraz uruchomiony, nie istnieje!</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Nie udało się uruchomić programu: %1</translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation>Plik nie jest wykonywalny. Aby mógł zostać uruchomiony, nadaj mu prawo wykonywania poleceniem chmod +x lub w jego właściwościach: %1</translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation>To jest katalog, a żaden program nie jest ustawiony do otwierania katalogów: %1</translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation>Nie udało się uruchomić programu, który otwiera ten plik: %1</translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation>Nie udało się uruchomić programu %1, który otwiera ten plik: %2</translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation>Cudzysłów w poleceniu nie został zamknięty: %1</translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation>Polecenia są uruchamiane bez powłoki, więc %1 nic w nich nie znaczy. Ujmij to w cudzysłów, aby przekazać bez zmian, lub umieść polecenie w skrypcie: %2</translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation>Blokuje to: %1.</translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation>System odrzucił żądanie lub go nie obsługuje.</translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation>Wyłączenie komputera nie powiodło się. %1</translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation>Ponowne uruchomienie nie powiodło się. %1</translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation>Wylogowanie nie powiodło się. %1</translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation>Hibernacja nie powiodła się. %1</translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation>System nie obsługuje tej funkcji.</translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation>Uśpienie nie powiodło się. %1</translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation>Blokada ekranu nie powiodła się. System nie obsługuje tej funkcji.</translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation>Oczekiwanie %1 s!</translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation>dla tego użytkownika nie działa żaden Corvane (lub nie odpowiedział)</translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation>nic nie jest zaplanowane</translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation>odliczanie nie jest uruchomione</translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation>odliczanie zatrzymane</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation>istniejącego pliku nie można odczytać, więc pozostaje bez zmian</translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation>lista zawiera więcej niż %1 zadań</translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation>Nie można odczytać listy zadań! %1 nie jest zwykłym plikiem. Corvane pozostawia go bez zmian i zaczyna z pustą listą.</translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation>Nie można odczytać listy zadań! Sprawdź, czy masz uprawnienia do odczytu %1. Corvane pozostawia plik bez zmian i zaczyna z pustą listą.</translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation>Lista zadań zawiera akcje nieznane programowi Corvane: „%1”. Te zadania pozostają na liście w zapisanej postaci i nigdy nie są wykonywane; zmień je, aby wybrać akcję.</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation>Wybrane dni</translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation>Plik timeservers.txt nie istnieje! Zainstaluj ponownie Corvane lub utwórz ten plik na nowo.</translation>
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
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation>Za 1 minutę</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation>
            <numerusform>Za %n minutę</numerusform>
            <numerusform>Za %n minuty</numerusform>
            <numerusform>Za %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, według odliczania.</translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, według zadania %2.</translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, według zadania „%2”.</translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation>O programie Corvane</translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation>Tervolin w internecie</translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation> Online  &gt;&gt;</translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation>Strona produktu Corvane</translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation>Bezpłatna pomoc techniczna</translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation>Kontakt e-mail</translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation>Inne programy Tervolin</translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation>Strona domowa Tervolin:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation>Copyright © 2026 twórcy Corvane.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Licencja GNU GPL w wersji 3 lub późniejszej.</translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation>W razie pytań prosimy o kontakt.</translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation>Synchronizacja z zegarem atomowym</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Zegar atomowy</translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation>Synchronizuj czas z zegarem atomowym przez internet</translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation>Wybór serwera</translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation>Wybierz serwer, z którego pobierany jest czas (domyślny powinien działać):</translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation>Wybierz serwer, z którego pobierany jest czas</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Synchronizuj</translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation>Synchronizuj zegar systemowy z zegarem atomowym przez internet</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać…</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Czas lokalny</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Czas lokalny:</translation>
    </message>
    <message>
        <source>Local date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation>Poprzedni czas:</translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation>Poprzednia data:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation>Uwaga: do korzystania z tej funkcji potrzebne jest połączenie z internetem!</translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation>Uwaga: jeśli używasz zapory sieciowej, musisz zezwolić Corvane na połączenie.</translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation>Spróbuj ponownie później, serwer jest zbyt obciążony.</translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation>Synchronizacja niemożliwa. Prawdopodobnie brak połączenia z internetem</translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation>Zegar atomowy Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation>Corvane będzie minimalizowany do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Autostart</translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation>Mi&amp;nimalizacja</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Wyłączanie</translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation>&amp;Planowanie</translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation>Ustawienia autostartu</translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation>Ustawienia minimalizacji</translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation>Ustawienia wyłączania</translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation>Ustawienia planowania</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation>Corvane przy starcie systemu</translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation>U&amp;ruchamiaj Corvane wraz z systemem</translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation>Corvane będzie uruchamiany po zalogowaniu</translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation>Uruchamiaj Corvane zminimal&amp;izowany</translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation>Corvane będzie uruchamiany w postaci zminimalizowanej</translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation>Po starcie automatycznie rozpoczynaj o&amp;dliczanie</translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation>Odliczanie minutnika zostanie rozpoczęte automatycznie</translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation>Nie pokazuj komunika&amp;tu przy starcie</translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation>Komunikat o rozpoczętym odliczaniu nie będzie wyświetlany</translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation>Uwaga: automatycznie rozpoczynane jest odliczanie ustawione w sekcji „Minutnik”; zaplanowane zadania działają niezależnie od tego.</translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation>Minimalizacja</translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation>Corvane przy minimalizacji</translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation>Minimalizuj Corvane do pa&amp;ska zadań</translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation>Corvane będzie minimalizowany normalnie</translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation>Minimalizuj Corvane do zasobnika s&amp;ystemowego</translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation>Przycisk zamykania i &amp;Escape minimalizują Corvane</translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation>Przycisk zamykania [X] i Escape minimalizują Corvane zamiast go zamykać</translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation>(Zwykła minimalizacja)</translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation>(Mała ikona obok zegara)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Wyłączanie</translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation>Corvane przy wyłączaniu</translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation>Zawsze wymu&amp;szaj wyłączenie</translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation>Podczas wyłączania i ponownego uruchamiania wszystkie nieodpowiadające programy zostaną zamknięte </translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation>Uruchamiaj p&amp;rogram przed wyłączeniem/restartem/wylogowaniem</translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation>Wybrany program zostanie automatycznie uruchomiony przed wyłączeniem, ponownym uruchomieniem lub wylogowaniem, a Corvane odczeka wybrany czas</translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation>Wy&amp;bierz program</translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation>Wybierz program uruchamiany przed wyłączeniem</translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation>Pokazuj okno potwierdzenia z &amp;limitem czasu</translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation>Przed wyłączeniem zostanie wyświetlone okno potwierdzenia z podanym limitem czasu</translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation>Limit czasu okna potwierdzenia</translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation>(Nieodpowiadające programy zostaną zamknięte)</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation>s po uruchomieniu</translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation>Limit czasu okna potwierdzenia (w sekundach):</translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation>(0 wyłącza limit czasu)</translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation>Ostrzegaj przed akcją</translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation>Przed wyłączeniem, ponownym uruchomieniem, wylogowaniem, hibernacją lub uśpieniem wywołanym przez odliczanie lub zadanie pojawi się powiadomienie</translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation>Minuty przed akcją, oddzielone przecinkami</translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation>min wcześniej</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Planowanie</translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation>Corvane przy planowaniu</translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation>Włącz planowan&amp;ie</translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation>Całkowicie włącz lub wyłącz planowanie</translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation>Maksymalne opóźnienie:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation>Jeśli zadanie zaplanowano na 17:00:00, a komputer zawiesi się w tym czasie na 5 sekund, to przy maksymalnym opóźnieniu 5 sekund akcja i tak zostanie wykonana. Zalecane są trzy sekundy.</translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation>To środowisko pulpitu nie ma zasobnika systemowego: Corvane jest zamiast tego minimalizowany do paska zadań</translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation>Łatwe planowanie różnych zadań</translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation>Zaplanuj nowe zadanie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation>Edytuj wybrane zadanie</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation>Usuń wybrane zadanie</translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation>Usuń &amp;wszystkie</translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation>Usuń wszystkie zadania</translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation>Zaznaczone pozycje są aktywne.</translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation>Nie można zapisać listy zadań w %1: %2. Zadania pozostaną takie, jak widać, do zakończenia Corvane, ale przy następnym uruchomieniu zostaną wczytane w ostatnio zapisanej postaci.</translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation>Lista jest pusta! Czy chcesz zaplanować nowe zadanie?</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>Lista jest pusta!</translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation>Czy na pewno usunąć wybraną pozycję?</translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation>Czy na pewno usunąć wszystkie pozycje z listy?</translation>
    </message>
</context>
<context>
    <name>corvane::SystemTray</name>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Corvane Menu</source>
        <translation>Menu &amp;Corvane</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
</context>
<context>
    <name>corvane::TimerSection</name>
    <message>
        <source>Current</source>
        <translation>Bieżąca</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation>Akcja do wykonania</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Skonfiguruj akcję</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation>Użyj &amp;dokładnej godziny</translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation>Użyj dokładnej godziny (np. 12:00:00)</translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation>Pokaż czarny &amp;ekran</translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation>Po rozpoczęciu odliczania zostanie wyświetlony czarny ekran</translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation>Powoli zmniejszaj &amp;głośność</translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation>Głośność systemu będzie stopniowo zmniejszana podczas odliczania</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation>Głośność nie zostanie zmniejszona poniżej tego poziomu</translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation>Czas akcji</translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation>Za ile minut:</translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation>Ile minut czekać przed wykonaniem akcji</translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation>Czas akcji:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Godziny:</translation>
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
        <translation>&amp;Teraz</translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation>Ustaw bieżącą godzinę</translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation>Wybierz d&amp;atę</translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation>Wybierz datę akcji</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>U&amp;ruchom</translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation>Uruchom / zatrzymaj odliczanie</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Błędna liczba</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Zatrz&amp;ymaj</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Wpisz treść komunikatu</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>At a time</source>
        <translation>W określonym czasie</translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation>Po zakończeniu programu</translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation>Po bezczynności</translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation>Na co czeka akcja</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Wy&amp;bierz…</translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation>Wybierz program, po którego zakończeniu nastąpi akcja</translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation>Potem czekaj (min):</translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation>Ile minut czekać po zakończeniu programu</translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation>Po jego zakończeniu nie będzie pamiętany przy następnym starcie.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation>Minuty bez aktywności:</translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation>Przez ile minut nikt nie może dotknąć klawiatury ani myszy</translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation>Naciśnięcie klawisza lub ruch myszą rozpoczyna oczekiwanie od nowa.</translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation>Akcja nastąpi, gdy nikt nie dotknie klawiatury ani myszy przez podaną liczbę minut</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation>To środowisko pulpitu nie podaje czasu bezczynności (GNOME, KDE i środowiska X11 to robią)</translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation>Wybierz program, na którego zakończenie czekać.</translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation>Liczba minut oczekiwania po programie musi być liczbą całkowitą od 0 do 1000.</translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation>Corvane nie może obserwować %1: %2</translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation>Liczba minut bezczynności musi być liczbą całkowitą od 1 do 1440.</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation>To środowisko pulpitu nie podaje czasu bezczynności.</translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation>Tutaj wpisz komentarz do zadania</translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation>Wpisz komentarz do zadania</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Zaplanowane zadanie</translation>
    </message>
    <message>
        <source>How often?</source>
        <translation>Jak często?</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Jednorazowo</translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation>Zadanie zostanie wykonane tylko raz, a potem usunięte</translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation>&amp;Codziennie</translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation>Zadanie będzie wykonywane codziennie</translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation>W&amp;ybrane dni</translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation>Zadanie będzie wykonywane tylko w wybrane dni</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Poniedziałek</translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation>Wykonuj w poniedziałek</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>W&amp;torek</translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation>Wykonuj we wtorek</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Ś&amp;roda</translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation>Wykonuj w środę</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>C&amp;zwartek</translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation>Wykonuj w czwartek</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Piąt&amp;ek</translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation>Wykonuj w piątek</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sobota</translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation>Wykonuj w sobotę</translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation>&amp;Niedziela</translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation>Wykonuj w niedzielę</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Date when the task is performed</source>
        <translation>Data wykonania zadania</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>Dzis&amp;iaj</translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation>Użyj dzisiejszej daty</translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation>&amp;Wybierz datę</translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation>Wybierz inną datę</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>&amp;Komentarz</translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation>Komentarz do zadania. Wyświetlany tylko na liście zadań</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation>Akcja do wykonania</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Skonfiguruj akcję</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>Bieżąca &amp;godzina</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Ustaw bieżącą godzinę</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Godziny:</translation>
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
        <translation>Bieżąca godzina i data</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>nie dotyczy</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Wpisz treść komunikatu</translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation>Ostrzeżenie: lista zawiera już %1 zadań – tyle, ile Corvane może najwyżej przechować. Usuń jedno z zadań, zanim dodasz nowe.</translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation>Ostrzeżenie: przy podanej dacie i godzinie zadanie nigdy nie zostanie wykonane. Kontynuować?</translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation>Ostrzeżenie: nie wybrano żadnego dnia, to zadanie nigdy nie zostanie wykonane!</translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation>Wyłączanie…</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation>&amp;WYKONAJ TERAZ</translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation>Wykonaj akcję</translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation>&amp;ANULUJ</translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation>Anuluj akcję</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 za %n sekundę.</numerusform>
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
        <translation>Blokowane przez:</translation>
    </message>
    <message>
        <source>Forced: Corvane overrides them.</source>
        <translation>Wymuszone: Corvane je pomija.</translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation>Kliknij dwukrotnie wybraną datę.</translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation>Corvane – wprowadzanie tekstu</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Wpisz treść komunikatu</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will not be executed.</source>
        <translation>Czas odliczania jest krótszy niż trzy minuty. Dlatego ze względów bezpieczeństwa odliczanie nie zostanie uruchomione.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 za %n sekundę.</numerusform>
            <numerusform>%1 za %n sekundy.</numerusform>
            <numerusform>%1 za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Minutnik</translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation>Minutnik wyłączania</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>&amp;Harmonogram</translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation>Harmonogram zadań</translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation>&amp;Zegar atomowy</translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation>Synchronizacja z zegarem atomowym</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>O programie Corvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Zakończ Corvane</translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation>Błąd podczas wczytywania ustawień!</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation>%1 dnia %2 o %3</translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation>Nie zostanie wykonane: %1. Czy mimo to zakończyć?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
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
        <translation>Komunikat Corvane</translation>
    </message>
    <message>
        <source>Message!</source>
        <translation>Komunikat!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation>Zamknij komunikat</translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation>Wybierz program</translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation>Filtruj według nazwy lub wiersza poleceń</translation>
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
        <translation>Wiersz poleceń</translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation>Akcja nastąpi po zakończeniu tego programu:</translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation>Wybór pliku</translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation>&amp;Przeglądaj…</translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation>Wyszukaj plik</translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation>Parametry (opcjonalnie):</translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation>- Można też wpisać polecenia powłoki</translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation>- Obsługiwane są też odnośniki internetowe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation>Podany plik nie istnieje!</translation>
    </message>
</context>
<context>
    <name>corvane::platform::LinuxNotifier</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>corvane: unknown option &apos;%1&apos;</source>
        <translation>corvane: nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation>corvane: zaczyna się od U+%1, a nie od „-”, od którego zaczynają się opcje</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (przebieg próbny)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation>Corvane już działa!</translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation>%1: niepowodzenie – system odrzucił żądanie lub go nie obsługuje</translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>corvane: brak ekranu graficznego do wyświetlenia okna głównego (zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione)</translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation>Nie można zapisać ustawień! Sprawdź, czy masz uprawnienia do zapisu %1.</translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation>Nie można odczytać ustawień! %1 nie jest zwykłym plikiem. Corvane działa dalej z ustawieniami domyślnymi i pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation>Nie można odczytać ustawień! Sprawdź, czy masz uprawnienia do odczytu %1. Corvane działa dalej z ustawieniami domyślnymi i pozostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation>Błąd podczas tworzenia pliku ustawień!</translation>
    </message>
</context>
</TS>
