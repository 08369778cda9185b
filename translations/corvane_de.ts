<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation>Öffnet die lokale Hilfe: Diese Corvane-Version wurde ohne diese Adresse gebaut</translation>
    </message>
    <message>
        <source>Local help</source>
        <translation>Lokale Hilfe</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schwarzer Bildschirm</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Execute File</source>
        <translation>Datei ausführen</translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation>Nachricht anzeigen</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Schwarzer Bildschirm</translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation>Der Computer wird automatisch heruntergefahren</translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation>Der Computer wird automatisch neu gestartet</translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation>Sie werden automatisch abgemeldet</translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation>Der schwarze Bildschirm wird automatisch eingeschaltet</translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation>Der Computer wechselt automatisch in den Ruhezustand</translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation>Der Computer wechselt automatisch in die Bereitschaft</translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation>Die Datei wird automatisch ausgeführt</translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation>Die Nachricht wird angezeigt</translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation>Der Bildschirm wird automatisch gesperrt</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>blockiert</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>verzögert</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation>Aufruf: corvane [--dry-run] [minimized] [autotimer] [ENERGIEWORT]</translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation>Beendet den Arbeitstag des Computers zu einem gewählten Zeitpunkt.</translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation>Energiewörter, sofort ausgeführt, ohne ein Fenster zu öffnen (das erste passende gilt):</translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation>Startwörter:</translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation>mit minimiertem Fenster starten</translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation>den Countdown mit den letzten Einstellungen starten</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation>Energieaktionen ausgeben statt sie auszuführen</translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation>ausgeben, was das laufende Corvane vorhat</translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation>den Countdown des laufenden Corvane anhalten</translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation>die ausgeführten, abgelehnten und gescheiterten Aktionen ausgeben</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text anzeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version anzeigen</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation>Ungültige Zeit.</translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation>Die gewählte Zeit ist bereits vorbei.</translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation>Höchstens 1000 Minuten ab jetzt sind möglich. Bitte verwenden Sie stattdessen eine absolute Zeit.</translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>wenn %1 endet</translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation>nach %1 Min. Untätigkeit</translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation>bis %1 endet</translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation>%1, Leerlaufzeit unbekannt</translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation>%1, untätig seit %2</translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation>Der Server hat Ihre IP-Adresse vorübergehend gesperrt</translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation>Der Server hat ungültige Daten gesendet</translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation>Synchronisierung abgeschlossen!</translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation>Ihr System hält seine Uhr automatisch genau (die Netzwerk-Zeitsynchronisierung ist eingeschaltet), daher hat Corvane sie nicht verändert. %1</translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation>Die Systemuhr wurde nicht verändert: Corvane durfte sie nicht stellen, oder die Passwortabfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation>Die Systemuhr konnte nicht gestellt werden und blieb unverändert.</translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation>Vom gewählten Server konnte keine Zeit abgerufen werden</translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>1 day, 2 hours and 3 seconds</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation>Ihre Uhr stimmt sekundengenau mit dem Zeitserver überein.</translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation>Ihre Uhr geht %1 gegenüber dem Zeitserver vor.</translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation>Ihre Uhr geht %1 gegenüber dem Zeitserver nach.</translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation>%1

Zeitserver: %2
Ihre Uhr: %3

Ihre Uhr auf die Zeit des Zeitservers stellen?</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Corvane-Hilfe</translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation>Die Hilfeseiten fehlen: %1 wurde nicht gefunden. Eine Neuinstallation von Corvane stellt sie wieder her.</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation>Keine Datei ausgewählt!</translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation>Mit dieser Datei ist kein Programm verknüpft: %1</translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation>Die Datei, die jetzt ausgeführt werden soll, existiert nicht!</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Das Programm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation>Die Datei ist nicht ausführbar. Damit sie laufen kann, machen Sie sie mit chmod +x oder in ihren Eigenschaften ausführbar: %1</translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation>Dies ist ein Ordner, und kein Programm ist zum Öffnen von Ordnern eingerichtet: %1</translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation>Das Programm, das diese Datei öffnet, konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation>%1, das Programm, das diese Datei öffnet, konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation>Ein doppeltes Anführungszeichen im Befehl ist nicht geschlossen: %1</translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation>Befehle laufen ohne Shell, daher bedeutet %1 darin nichts. Setzen Sie es in doppelte Anführungszeichen, um es unverändert weiterzugeben, oder schreiben Sie den Befehl in ein Skript: %2</translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation>Es wird zurückgehalten von %1.</translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation>Ihr System hat die Anfrage abgelehnt oder unterstützt sie nicht.</translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation>Herunterfahren ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation>Neustart ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation>Abmelden ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation>Ruhezustand ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation>Ihr System unterstützt diese Funktion nicht.</translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation>Bereitschaft ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation>Bildschirmsperre ist fehlgeschlagen. Ihr System unterstützt diese Funktion nicht.</translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation>Warte %1 Sekunden!</translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation>für diesen Benutzer läuft kein Corvane (oder es hat nicht geantwortet)</translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation>nichts geplant</translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation>kein Countdown läuft</translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation>Countdown angehalten</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation>die vorhandene Datei kann nicht gelesen werden und bleibt daher unverändert</translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation>die Liste enthält mehr als %1 Aufgaben</translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation>Die Aufgabenliste kann nicht gelesen werden! %1 ist keine normale Datei. Corvane lässt sie unverändert und beginnt mit einer leeren Liste.</translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation>Die Aufgabenliste kann nicht gelesen werden! Bitte prüfen Sie, ob Sie Leserechte für %1 haben. Corvane lässt die Datei unverändert und beginnt mit einer leeren Liste.</translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation>Die Aufgabenliste nennt Aktionen, die Corvane nicht kennt: „%1“. Diese Aufgaben bleiben unverändert in der Liste und werden nie ausgeführt; bearbeiten Sie sie, um eine Aktion zu wählen.</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation>Bestimmte Tage</translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation>Die Datei timeservers.txt existiert nicht! Bitte installieren Sie Corvane neu oder legen Sie diese Datei neu an.</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>%1: %2 in %3</source>
        <comment>Corvane: Shutdown in 0:04:59</comment>
        <translation>%1: %2 in %3</translation>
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
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation>In 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation>
            <numerusform>In %n Minute</numerusform>
            <numerusform>In %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, vom Countdown.</translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, von Aufgabe %2.</translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, von der Aufgabe „%2“.</translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation>Tervolin im Internet</translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation> Online  &gt;&gt;</translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation>Corvane-Produktseite</translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation>Kostenlose technische Hilfe</translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation>E-Mail-Kontakt</translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation>Weitere Tervolin-Software</translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation>Tervolin-Homepage:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation>Copyright © 2026 die Corvane-Entwickler.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Lizenziert unter der GNU GPL, Version 3 oder später.</translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation>Bei Fragen wenden Sie sich bitte an uns.</translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation>Atomuhr-Synchronisierung</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Atomuhr</translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation>Gleichen Sie Ihre Uhrzeit online mit einer Atomuhr ab</translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation>Serverauswahl</translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation>Bitte wählen Sie den Server, von dem die Zeit kommt (der voreingestellte sollte funktionieren):</translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation>Den Server wählen, von dem die Zeit kommt</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Synchronisieren</translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation>Die Systemuhr online mit einer Atomuhr abgleichen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Ortszeit:</translation>
    </message>
    <message>
        <source>Local date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation>Alte Ortszeit war:</translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation>Altes Datum war:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation>Hinweis: Für diese Funktion müssen Sie online sein!</translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation>Hinweis: Eine Firewall muss Corvane die Verbindung erlauben.</translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation>Bitte versuchen Sie es später noch einmal, der Server ist ausgelastet.</translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation>Synchronisierung nicht möglich. Sie sind wahrscheinlich offline</translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation>Corvane-Atomuhr</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation>Corvane wird in die Systemleiste minimiert</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Systemstart</translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>Herunter&amp;fahren</translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation>&amp;Planung</translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation>Einstellungen für den Systemstart</translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation>Einstellungen für das Minimieren</translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation>Einstellungen für das Herunterfahren</translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation>Einstellungen für die Planung</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation>Corvane beim Systemstart</translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation>Corvane beim Systemstart sta&amp;rten</translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation>Corvane wird nach der Anmeldung gestartet</translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation>Corvane m&amp;inimiert starten</translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation>Corvane wird minimiert gestartet</translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation>Countdown nach dem Start automatisch be&amp;ginnen</translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation>Der Countdown des Timers wird automatisch gestartet</translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation>Beim Start &amp;keine Hinweismeldung anzeigen</translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation>Die Meldung über den gestarteten Countdown wird nicht angezeigt</translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation>Hinweis: Automatisch gestartet wird der im Bereich „Timer“ eingerichtete Countdown; geplante Aufgaben laufen unabhängig davon.</translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation>Corvane beim Minimieren</translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation>Corvane in die Task&amp;leiste minimieren</translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation>Corvane wird normal minimiert</translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation>Corvane in die System&amp;leiste minimieren</translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation>S&amp;chließen-Knopf und Escape minimieren Corvane</translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation>Der Schließen-Knopf [X] und Escape minimieren Corvane, statt es zu beenden</translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation>(Normales Minimieren)</translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation>(Kleines Symbol neben der Uhr)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation>Corvane beim Herunterfahren</translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation>Herunterfahren immer erz&amp;wingen</translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation>Beim Herunterfahren und Neustarten werden alle nicht reagierenden Programme beendet</translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation>Programm &amp;vor Herunterfahren/Neustart/Abmelden starten</translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation>Das gewählte Programm wird vor dem Herunterfahren, Neustarten oder Abmelden automatisch gestartet, und Corvane wartet die gewählte Zeit</translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation>Pro&amp;gramm wählen</translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation>Das Programm wählen, das vor dem Herunterfahren gestartet wird</translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation>Bestätigungsfenster mit Zeit&amp;limit anzeigen</translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation>Vor dem Herunterfahren erscheint ein Bestätigungsfenster mit dem angegebenen Zeitlimit</translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation>Zeitlimit des Bestätigungsfensters</translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation>(Nicht reagierende Programme werden beendet)</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten:</translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation>Sekunden nach dem Start</translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation>Zeitlimit des Bestätigungsfensters (Sekunden):</translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation>(0 schaltet das Zeitlimit ab)</translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation>Vor der Aktion warnen</translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation>Vor dem Herunterfahren, Neustarten, Abmelden, Ruhezustand oder Bereitschaft durch den Countdown oder eine Aufgabe erscheint eine Benachrichtigung</translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation>Minuten vor der Aktion, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation>Minuten vorher</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation>Corvane beim Planen</translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation>Planung akti&amp;vieren</translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation>Die Planung ganz ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation>Höchste Verzögerung:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation>Ist eine Aufgabe für 17:00:00 geplant und hängt der Computer zu dieser Zeit 5 Sekunden lang, wird die Aktion bei einer höchsten Verzögerung von 5 Sekunden trotzdem ausgeführt. Empfohlen sind drei Sekunden.</translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation>Diese Arbeitsumgebung hat keine Systemleiste: Corvane wird stattdessen in die Taskleiste minimiert</translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation>Aufgaben einfach planen</translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation>Neue Aufgabe planen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation>Gewählte Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation>Gewählte Aufgabe entfernen</translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation>A&amp;lle entfernen</translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation>Alle Aufgaben entfernen</translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation>Angehakte Einträge sind aktiv.</translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation>Die Aufgabenliste kann nicht in %1 gespeichert werden: %2. Die Aufgaben bleiben wie angezeigt, bis Corvane endet, doch der nächste Start findet sie so vor, wie sie zuletzt gespeichert wurden.</translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation>Die Liste ist leer! Möchten Sie eine neue Aufgabe planen?</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>Die Liste ist leer!</translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation>Möchten Sie den gewählten Eintrag wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation>Möchten Sie wirklich alle Einträge aus der Liste entfernen?</translation>
    </message>
</context>
<context>
    <name>corvane::SystemTray</name>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Corvane Menu</source>
        <translation>&amp;Corvane-Menü</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
</context>
<context>
    <name>corvane::TimerSection</name>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation>Auszuführende Aktion</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Aktion einrichten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation>Absol&amp;ute Zeit verwenden</translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation>Eine feste Uhrzeit verwenden (z. B. 12:00:00)</translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation>Sch&amp;warzen Bildschirm anzeigen</translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation>Nach dem Start des Countdowns wird der schwarze Bildschirm angezeigt</translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation>&amp;Lautstärke langsam verringern</translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation>Die Systemlautstärke wird während des Countdowns langsam verringert</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation>Unter diese Grenze wird die Lautstärke nicht verringert</translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation>Minuten ab jetzt:</translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation>Wie viele Minuten bis zur Aktion gewartet wird</translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation>Zeitpunkt:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Stunden:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Sekunden:</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation>&amp;Jetzt</translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation>Die aktuelle Uhrzeit einsetzen</translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation>&amp;Datum wählen</translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation>Das Datum der Aktion wählen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation>Countdown starten / anhalten</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Falsche Zahl</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>At a time</source>
        <translation>Zu einer Zeit</translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation>Wenn ein Programm endet</translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation>Nach Untätigkeit</translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation>Worauf die Aktion wartet</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Aus&amp;wählen …</translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation>Das Programm wählen, nach dessen Ende die Aktion folgt</translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation>Danach warten (Min.):</translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation>Wie viele Minuten nach dem Ende des Programms gewartet wird</translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation>Ist es beendet, wird es beim nächsten Start nicht mehr gemerkt.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation>Minuten ohne Eingabe:</translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation>Wie viele Minuten niemand Tastatur oder Maus berühren darf</translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation>Ein Tastendruck oder eine Mausbewegung startet das Warten neu.</translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation>Die Aktion folgt, wenn niemand Tastatur oder Maus für die angegebenen Minuten berührt hat</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation>Diese Arbeitsumgebung nennt die Leerlaufzeit nicht (GNOME, KDE oder eine X11-Arbeitsumgebung tun es)</translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation>Bitte wählen Sie das Programm, auf das gewartet werden soll.</translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation>Die Wartezeit nach dem Programm muss eine ganze Zahl von 0 bis 1000 Minuten sein.</translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation>Corvane kann %1 nicht beobachten: %2</translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation>Die Minuten ohne Eingabe müssen eine ganze Zahl von 1 bis 1440 sein.</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation>Diese Arbeitsumgebung nennt die Leerlaufzeit nicht.</translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation>Kommentar zur Aufgabe hier eingeben</translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation>Bitte einen Kommentar zur Aufgabe eingeben</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Geplante Aufgabe</translation>
    </message>
    <message>
        <source>How often?</source>
        <translation>Wie oft?</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Einmal</translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation>Die Aufgabe wird nur einmal ausgeführt und dann entfernt</translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation>Die Aufgabe wird jeden Tag ausgeführt</translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation>&amp;Bestimmte Tage</translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation>Die Aufgabe wird nur an bestimmten Tagen ausgeführt</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>Mo&amp;ntag</translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation>Am Montag ausführen</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Dienstag</translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation>Am Dienstag ausführen</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>&amp;Mittwoch</translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation>Am Mittwoch ausführen</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>Donne&amp;rstag</translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation>Am Donnerstag ausführen</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Freitag</translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation>Am Freitag ausführen</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Samstag</translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation>Am Samstag ausführen</translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation>Sonnta&amp;g</translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation>Am Sonntag ausführen</translation>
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
        <translation>Datum, an dem die Aufgabe ausgeführt wird</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation>Das heutige Datum verwenden</translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation>Datum &amp;wählen</translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation>Ein anderes Datum wählen</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>&amp;Kommentar</translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation>Ihr Kommentar zur Aufgabe. Er wird nur in der Aufgabenliste angezeigt</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation>Die auszuführende Aktion</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Aktion einrichten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>Aktuelle &amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Auf die aktuelle Uhrzeit setzen</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Stunden:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Sekunden:</translation>
    </message>
    <message>
        <source>Current Time and Date</source>
        <translation>Aktuelle Uhrzeit und Datum</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>entfällt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation>Warnung: Die Liste enthält bereits %1 Aufgaben, so viele, wie Corvane höchstens aufnehmen kann. Bitte entfernen Sie eine Aufgabe, bevor Sie eine neue hinzufügen.</translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation>Warnung: Mit dem angegebenen Datum und der angegebenen Uhrzeit wird die Aufgabe nie ausgeführt. Fortfahren?</translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation>Warnung: Sie haben keinen Tag gewählt, diese Aufgabe wird nie ausgeführt!</translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation>Herunterfahren …</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation>&amp;JETZT AUSFÜHREN</translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation>Die Aktion ausführen</translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation>&amp;ABBRECHEN</translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation>Die Aktion abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 – in %n Sekunde.</numerusform>
            <numerusform>%1 – in %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Held back by:</source>
        <translation>Zurückgehalten von:</translation>
    </message>
    <message>
        <source>Forced: Corvane overrides them.</source>
        <translation>Erzwungen: Corvane setzt sich darüber hinweg.</translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation>Doppelklicken Sie auf das gewünschte Datum.</translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation>Corvane-Eingabe</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will not be executed.</source>
        <translation>Der Countdown ist kürzer als drei Minuten. Aus Sicherheitsgründen wird er daher nicht ausgeführt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 – in %n Sekunde.</numerusform>
            <numerusform>%1 – in %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Timer</translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation>Der Timer zum Herunterfahren</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>&amp;Zeitplan</translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation>Aufgabenplanung</translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation>&amp;Atomuhr</translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation>Abgleich mit einer Atomuhr</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Corvane beenden</translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation>Fehler beim Laden der Einstellungen!</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation>%1 am %2 um %3</translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation>%1 wird dann nicht ausgeführt. Trotzdem beenden?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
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
        <translation>Corvane-Nachricht</translation>
    </message>
    <message>
        <source>Message!</source>
        <translation>Nachricht!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation>Die Nachricht schließen</translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation>Nach Name oder Befehlszeile filtern</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation>Die Aktion folgt, wenn dieses Programm endet:</translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation>Bitte wählen Sie eine Datei</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation>Nach einer Datei suchen</translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation>Parameter (optional):</translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation>- Sie können auch Befehlszeilen eingeben</translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation>- Auch Weblinks sind möglich</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation>Die angegebene Datei existiert nicht!</translation>
    </message>
</context>
<context>
    <name>corvane::platform::LinuxNotifier</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>corvane: unknown option &apos;%1&apos;</source>
        <translation>corvane: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation>corvane: sie beginnt mit U+%1, nicht mit dem „-“, mit dem Optionen beginnen</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (Probelauf)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation>Corvane läuft bereits!</translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation>%1 fehlgeschlagen: Das System hat die Anfrage abgelehnt oder unterstützt sie nicht</translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>corvane: keine grafische Anzeige für das Hauptfenster (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation>Die Einstellungen können nicht geschrieben werden! Bitte prüfen Sie, ob Sie Schreibrechte für %1 haben.</translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation>Die Einstellungen können nicht gelesen werden! %1 ist keine normale Datei. Corvane arbeitet mit den Standardeinstellungen weiter und lässt sie unverändert.</translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation>Die Einstellungen können nicht gelesen werden! Bitte prüfen Sie, ob Sie Leserechte für %1 haben. Corvane arbeitet mit den Standardeinstellungen weiter und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation>Fehler beim Anlegen der Einstellungsdatei!</translation>
    </message>
</context>
</TS>
