<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation>Apre la guida locale: questa copia di Corvane è stata compilata senza questo indirizzo</translation>
    </message>
    <message>
        <source>Local help</source>
        <translation>Guida locale</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schermo nero</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Iberna</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Execute File</source>
        <translation>Esegui file</translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation>Mostra messaggio</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Blocca schermo</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Schermo nero</translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation>Il computer verrà spento automaticamente</translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation>Il computer verrà riavviato automaticamente</translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation>La sessione verrà terminata automaticamente</translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation>Lo schermo nero verrà attivato automaticamente</translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation>Il computer verrà ibernato automaticamente</translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation>Il computer verrà sospeso automaticamente</translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation>Il file verrà eseguito automaticamente</translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation>Il messaggio verrà mostrato</translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation>Lo schermo verrà bloccato automaticamente</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>blocca</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>ritarda</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation>Uso: corvane [--dry-run] [minimized] [autotimer] [PAROLA D&apos;AZIONE]</translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation>Conclude la giornata di lavoro del computer nel momento scelto.</translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation>Parole d&apos;azione, eseguite subito senza aprire finestre (vale la prima che corrisponde):</translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation>Parole di avvio:</translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation>avvia con la finestra minimizzata</translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation>avvia il conto alla rovescia con le ultime impostazioni</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation>mostra le operazioni di alimentazione invece di eseguirle</translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation>mostra cosa sta per fare il Corvane in esecuzione</translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation>ferma il conto alla rovescia del Corvane in esecuzione</translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation>mostra le azioni eseguite, rifiutate o non riuscite</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra questo testo</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra la versione</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation>Ora non valida.</translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation>L&apos;ora scelta è già passata.</translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation>Sono possibili al massimo 1000 minuti da adesso. Usare invece un&apos;ora assoluta.</translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>quando %1 termina</translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation>dopo %1 min di inattività</translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation>finché %1 non termina</translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation>%1, tempo di inattività sconosciuto</translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation>%1, inattivo da %2</translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation>Il server ha bloccato temporaneamente questo indirizzo IP</translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation>Il server ha inviato dati non validi</translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation>Sincronizzazione completata!</translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation>Il sistema mantiene l&apos;orologio all&apos;ora esatta automaticamente (la sincronizzazione dell&apos;ora via rete è attiva), quindi Corvane non l&apos;ha modificato. %1</translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation>L&apos;orologio di sistema non è stato modificato: Corvane non è stato autorizzato a impostarlo, oppure la richiesta della password è stata annullata.</translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation>Non è stato possibile impostare l&apos;orologio di sistema, che è rimasto invariato.</translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation>Impossibile ottenere l&apos;ora dal server selezionato</translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>1 day, 2 hours and 3 seconds</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation>L&apos;orologio coincide al secondo con il server orario.</translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation>L&apos;orologio è avanti di %1 rispetto al server orario.</translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation>L&apos;orologio è indietro di %1 rispetto al server orario.</translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation>%1

Server orario: %2
Orologio locale: %3

Impostare l&apos;orologio sull&apos;ora del server orario?</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Guida di Corvane</translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation>Le pagine della guida mancano: %1 non è stato trovato. Reinstallando Corvane verranno ripristinate.</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation>Nessun file selezionato!</translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation>Nessun programma è associato al file: %1</translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation>Il file da eseguire ora non esiste!</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Impossibile avviare il programma: %1</translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation>Il file non è eseguibile. Per poterlo avviare, renderlo eseguibile con chmod +x o nelle sue proprietà: %1</translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation>Questa è una cartella e nessun programma è configurato per aprire le cartelle: %1</translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation>Impossibile avviare il programma che apre questo file: %1</translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation>Impossibile avviare %1, il programma che apre questo file: %2</translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation>Una virgoletta doppia nel comando non è chiusa: %1</translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation>I comandi vengono eseguiti senza shell, quindi %1 non ha alcun significato al loro interno. Metterlo tra virgolette doppie per passarlo così com&apos;è, oppure mettere il comando in uno script: %2</translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation>Bloccato da %1.</translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation>Il sistema ha rifiutato la richiesta o non la supporta.</translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation>Spegnimento non riuscito. %1</translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation>Riavvio non riuscito. %1</translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation>Chiusura della sessione non riuscita. %1</translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation>Ibernazione non riuscita. %1</translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation>Il sistema non supporta questa funzione.</translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation>Sospensione non riuscita. %1</translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation>Blocco dello schermo non riuscito. Il sistema non supporta questa funzione.</translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation>Attesa di %1 secondi!</translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation>nessun Corvane in esecuzione per questo utente (o non ha risposto)</translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation>niente in programma</translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation>nessun conto alla rovescia in corso</translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation>conto alla rovescia fermato</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation>il file presente non può essere letto, quindi viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation>l&apos;elenco contiene più di %1 attività</translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation>Impossibile leggere l&apos;elenco delle attività! %1 non è un file regolare. Corvane lo lascia com&apos;è e parte con un elenco vuoto.</translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation>Impossibile leggere l&apos;elenco delle attività! Verificare di avere i permessi di lettura su %1. Corvane lascia il file com&apos;è e parte con un elenco vuoto.</translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation>L&apos;elenco delle attività nomina azioni che Corvane non conosce: «%1». Queste attività restano nell&apos;elenco così come sono scritte e non vengono mai eseguite; modificarle per scegliere un&apos;azione.</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation>Giorni specifici</translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation>Il file timeservers.txt non esiste! Reinstallare Corvane o ricreare questo file.</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>%1: %2 in %3</source>
        <comment>Corvane: Shutdown in 0:04:59</comment>
        <translation>%1: %2 tra %3</translation>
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
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation>Tra 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation>
            <numerusform>Tra %n minuto</numerusform>
            <numerusform>Tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, dal conto alla rovescia.</translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, dall&apos;attività %2.</translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, dall&apos;attività «%2».</translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation>Informazioni su Corvane</translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation>Tervolin sul web</translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation> Online  &gt;&gt;</translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation>Pagina del prodotto Corvane</translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation>Assistenza tecnica gratuita</translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation>Contatto email</translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation>Altro software Tervolin</translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation>Sito di Tervolin:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation>Copyright © 2026 gli sviluppatori di Corvane.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Distribuito con licenza GNU GPL, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation>Per qualsiasi domanda è possibile contattarci.</translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation>Sincronizzazione con orologio atomico</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Orologio atomico</translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation>Sincronizza l&apos;ora online con un orologio atomico</translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation>Scelta del server</translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation>Selezionare il server da cui ottenere l&apos;ora (quello predefinito dovrebbe funzionare):</translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation>Seleziona il server da cui ottenere l&apos;ora</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Sincronizza</translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation>Sincronizza l&apos;orologio di sistema online con un orologio atomico</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere…</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ora locale</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Ora locale:</translation>
    </message>
    <message>
        <source>Local date:</source>
        <translation>Data locale:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation>Ora locale precedente:</translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation>Data locale precedente:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation>Nota: per usare questa funzione è necessario essere online!</translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation>Nota: se si usa un firewall, deve consentire a Corvane di connettersi.</translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation>Riprovare più tardi, il server è troppo occupato.</translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation>Impossibile sincronizzare. Probabilmente il computer non è in linea</translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation>Orologio atomico di Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation>Corvane verrà minimizzato nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>A&amp;vvio</translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation>&amp;Minimizzazione</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Spegnimento</translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation>Pia&amp;nificazione</translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation>Configurazione dell&apos;avvio di sistema</translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation>Configurazione della minimizzazione</translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation>Configurazione dello spegnimento</translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation>Configurazione della pianificazione</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation>Avvio di Corvane</translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation>&amp;Lancia Corvane all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation>Corvane verrà avviato dopo l&apos;accesso</translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation>Lancia Corvane minimi&amp;zzato</translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation>Corvane verrà avviato minimizzato</translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation>Avvia il conto alla &amp;rovescia automaticamente all&apos;avvio</translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation>Il conto alla rovescia verrà avviato automaticamente</translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation>Non mostrare il messa&amp;ggio di avviso all&apos;avvio</translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation>Il messaggio sull&apos;avvio del conto alla rovescia non verrà mostrato</translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation>Nota: il conto alla rovescia avviato automaticamente è quello impostato nella sezione «Timer»; le attività pianificate vengono eseguite che sia avviato o no.</translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation>Minimizzazione</translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation>Minimizzazione di Corvane</translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation>Minimizza Corvane nella &amp;barra delle applicazioni</translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation>Corvane verrà minimizzato normalmente</translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation>Minimizza Corvane nell&apos;a&amp;rea di notifica</translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation>Il pulsante &amp;Chiudi ed Esc minimizzano Corvane</translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation>Il pulsante Chiudi [X] ed Esc minimizzano Corvane invece di chiuderlo</translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation>(Minimizzazione normale)</translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation>(Piccola icona vicino all&apos;orologio)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation>Spegnimento con Corvane</translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation>&amp;Forza sempre lo spegnimento</translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation>I programmi che non rispondono verranno chiusi durante lo spegnimento e il riavvio </translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation>&amp;Lancia un programma prima di spegnimento/riavvio/fine sessione</translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation>Il programma scelto verrà avviato automaticamente prima dello spegnimento, del riavvio o della chiusura della sessione e Corvane attenderà il tempo scelto</translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation>S&amp;cegli il programma</translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation>Scegli il programma da avviare prima dello spegnimento</translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation>Mostra una finestra &amp;di conferma con tempo limite</translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation>Prima dello spegnimento verrà mostrata una finestra di conferma con il tempo limite indicato</translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation>Tempo limite della finestra di conferma</translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation>(I programmi che non rispondono verranno chiusi)</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation>secondi dopo l&apos;avvio</translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation>Tempo limite della finestra di conferma (secondi):</translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation>(0 disattiva il tempo limite)</translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation>Avvisa prima dell&apos;azione</translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation>Una notifica del desktop precede spegnimento, riavvio, chiusura della sessione, ibernazione o sospensione avviati dal conto alla rovescia o da un&apos;attività</translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation>Minuti prima dell&apos;azione, separati da virgole</translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation>minuti prima</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation>Pianificazione di Corvane</translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation>A&amp;bilita la pianificazione</translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation>Abilita o disabilita completamente la pianificazione</translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation>Ritardo massimo:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation>Se un&apos;attività è pianificata alle 17:00:00 e il computer si blocca in quel momento per 5 secondi, con un ritardo massimo di 5 secondi l&apos;azione viene comunque eseguita. Si consigliano tre secondi.</translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation>Questo desktop non offre un&apos;area di notifica: Corvane viene invece minimizzato nella barra delle applicazioni</translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation>Pianifica facilmente varie attività</translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation>Pianifica una nuova attività</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation>Modifica l&apos;attività selezionata</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation>Rimuovi l&apos;attività selezionata</translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation>Rimuo&amp;vi tutte</translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation>Rimuovi tutte le attività</translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation>Gli elementi spuntati sono attivi.</translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation>Impossibile salvare l&apos;elenco delle attività in %1: %2. Le attività restano come sono mostrate fino alla chiusura di Corvane, ma al prossimo avvio saranno come salvate l&apos;ultima volta.</translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation>L&apos;elenco è vuoto! Pianificare una nuova attività?</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>L&apos;elenco è vuoto!</translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation>Rimuovere davvero l&apos;elemento selezionato?</translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation>Rimuovere davvero tutti gli elementi dall&apos;elenco?</translation>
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
        <translation>Menu di &amp;Corvane</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
</context>
<context>
    <name>corvane::TimerSection</name>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation>Azione da eseguire</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Configura l&apos;azione</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation>Usa un&apos;ora asso&amp;luta</translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation>Usa un&apos;ora fissa (es. 12:00:00)</translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation>Mostra lo schermo &amp;nero</translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation>Lo schermo nero verrà mostrato dopo l&apos;avvio del conto alla rovescia</translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation>Abbassa gradualmente il volu&amp;me</translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation>Il volume di sistema verrà abbassato gradualmente durante il conto alla rovescia</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimo:</translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation>Il volume non scenderà sotto questo limite</translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation>Momento dell&apos;azione</translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation>Minuti da ora:</translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation>Quanti minuti attendere prima dell&apos;azione</translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation>Ora dell&apos;azione:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Ore:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuti:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Secondi:</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation>A&amp;desso</translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation>Imposta l&apos;ora attuale</translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation>&amp;Scegli la data</translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation>Scegli la data dell&apos;azione</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation>Avvia / ferma il conto alla rovescia</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Numero non valido</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Inserire il messaggio</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>At a time</source>
        <translation>A un orario</translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation>Quando un programma termina</translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation>Dopo inattività</translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation>Cosa attende l&apos;azione</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>S&amp;cegli…</translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation>Scegli il programma la cui chiusura avvia l&apos;azione</translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation>Poi attendi (minuti):</translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation>Quanti minuti attendere dopo la chiusura del programma</translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation>Una volta terminato, il programma non viene ricordato all&apos;avvio successivo.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programma:</translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation>Minuti senza attività:</translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation>Quanti minuti nessuno deve toccare tastiera o mouse</translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation>Premere un tasto o muovere il mouse fa ripartire l&apos;attesa.</translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation>L&apos;azione segue quando nessuno ha toccato tastiera o mouse per i minuti indicati</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation>Questo desktop non indica da quanto tempo è inattivo (GNOME, KDE o un desktop X11 lo fanno)</translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation>Scegliere il programma da attendere.</translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation>I minuti di attesa dopo il programma devono essere un numero intero da 0 a 1000.</translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation>Corvane non può monitorare %1: %2</translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation>I minuti di inattività devono essere un numero intero da 1 a 1440.</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation>Questo desktop non indica da quanto tempo è inattivo.</translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation>Scrivere qui un commento per questa attività</translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation>Inserire qui un commento per questa attività</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Attività pianificata</translation>
    </message>
    <message>
        <source>How often?</source>
        <translation>Quanto spesso?</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Una volta</translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation>L&apos;attività verrà eseguita una sola volta e poi rimossa</translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation>Ogni gio&amp;rno</translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation>L&apos;attività verrà eseguita ogni giorno</translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation>Giorni s&amp;pecifici</translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation>L&apos;attività verrà eseguita solo nei giorni specificati</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lunedì</translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation>Esegui il lunedì</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Martedì</translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation>Esegui il martedì</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>M&amp;ercoledì</translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation>Esegui il mercoledì</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>G&amp;iovedì</translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation>Esegui il giovedì</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Venerdì</translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation>Esegui il venerdì</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Sa&amp;bato</translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation>Esegui il sabato</translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation>&amp;Domenica</translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation>Esegui la domenica</translation>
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
        <translation>Data di esecuzione dell&apos;attività</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>O&amp;ggi</translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation>Usa la data di oggi</translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation>&amp;Scegli la data</translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation>Scegli un&apos;altra data</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>&amp;Commento</translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation>Il commento dell&apos;attività. Viene mostrato solo nell&apos;elenco delle attività</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation>L&apos;azione da eseguire</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Configura l&apos;azione</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>Ora a&amp;ttuale</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Imposta l&apos;ora attuale</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Ore:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuti:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Secondi:</translation>
    </message>
    <message>
        <source>Current Time and Date</source>
        <translation>Ora e data attuali</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>non applicabile</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Inserire il messaggio</translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation>Attenzione: l&apos;elenco contiene già %1 attività, il massimo che Corvane può conservare. Rimuovere un&apos;attività prima di aggiungerne una nuova.</translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation>Attenzione: con la data e l&apos;ora indicate, l&apos;attività non verrà mai eseguita. Continuare?</translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation>Attenzione: non è stato scelto alcun giorno, questa attività non verrà mai eseguita!</translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation>Spegnimento in corso…</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avvertenza!</translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation>&amp;ESEGUI ORA</translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation>Esegui l&apos;azione</translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation>&amp;ANNULLA</translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation>Annulla l&apos;azione</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 tra %n secondo.</numerusform>
            <numerusform>%1 tra %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Held back by:</source>
        <translation>Bloccato da:</translation>
    </message>
    <message>
        <source>Forced: Corvane overrides them.</source>
        <translation>Forzato: Corvane li ignora.</translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation>Scegli la data</translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation>Fare doppio clic sulla data desiderata.</translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation>Inserimento Corvane</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Inserire il messaggio</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will not be executed.</source>
        <translation>Il conto alla rovescia è inferiore a tre minuti. Per sicurezza, quindi, non verrà avviato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 tra %n secondo.</numerusform>
            <numerusform>%1 tra %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Timer</translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation>Il timer di spegnimento</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>&amp;Pianificazione</translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation>Pianificazione delle attività</translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation>Orologio &amp;atomico</translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation>Sincronizzazione con un orologio atomico</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation>Configurazione del programma</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Informazioni su Corvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Esci da Corvane</translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation>Errore durante il caricamento delle impostazioni!</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation>%1 il %2 alle %3</translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation>Non avverrà: %1. Uscire comunque?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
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
        <translation>Messaggio di Corvane</translation>
    </message>
    <message>
        <source>Message!</source>
        <translation>Messaggio!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation>Chiudi il messaggio</translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation>Scegli un programma</translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation>Filtra per nome o riga di comando</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Riga di comando</translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation>L&apos;azione segue quando questo programma termina:</translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation>Selezione del file</translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation>Selezionare un file</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation>&amp;Sfoglia…</translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation>Cerca un file</translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation>Parametri (facoltativi):</translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation>- È possibile inserire anche comandi di shell</translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation>- Sono supportati anche i collegamenti web</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation>Il file indicato non esiste!</translation>
    </message>
</context>
<context>
    <name>corvane::platform::LinuxNotifier</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>corvane: unknown option &apos;%1&apos;</source>
        <translation>corvane: opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation>corvane: inizia con U+%1, non con il «-» con cui iniziano le opzioni</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (simulazione)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation>Corvane è già in esecuzione!</translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation>%1 non riuscito: il sistema ha rifiutato la richiesta o non la supporta</translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>corvane: nessuno schermo grafico su cui mostrare la finestra principale (DISPLAY e WAYLAND_DISPLAY non sono impostate)</translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation>Impossibile scrivere le impostazioni! Verificare di avere i permessi di scrittura su %1.</translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation>Impossibile leggere le impostazioni! %1 non è un file regolare. Corvane continua con le impostazioni predefinite e lo lascia com&apos;è.</translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation>Impossibile leggere le impostazioni! Verificare di avere i permessi di lettura su %1. Corvane continua con le impostazioni predefinite e lascia il file com&apos;è.</translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation>Errore durante la creazione del file delle impostazioni!</translation>
    </message>
</context>
</TS>
