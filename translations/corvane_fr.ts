<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation>Ouvre l&apos;aide locale&#xa0;: cette copie de Corvane a été compilée sans cette adresse</translation>
    </message>
    <message>
        <source>Local help</source>
        <translation>Aide locale</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hiberner</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Execute File</source>
        <translation>Exécuter un fichier</translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation>Afficher un message</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Verrouiller l&apos;écran</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation>L&apos;ordinateur va s&apos;éteindre automatiquement</translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation>L&apos;ordinateur va redémarrer automatiquement</translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation>Votre session va être fermée automatiquement</translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation>L&apos;écran noir va s&apos;activer automatiquement</translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation>L&apos;ordinateur va passer automatiquement en hibernation</translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation>L&apos;ordinateur va se mettre en veille automatiquement</translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation>Le fichier va être exécuté automatiquement</translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation>Le message va être affiché</translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation>L&apos;écran va être verrouillé automatiquement</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>bloque</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>retarde</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation>Utilisation&#xa0;: corvane [--dry-run] [minimized] [autotimer] [MOT D&apos;ACTION]</translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation>Termine la journée de travail de l&apos;ordinateur au moment choisi.</translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation>Mots d&apos;action, exécutés aussitôt sans ouvrir de fenêtre (le premier qui correspond l&apos;emporte)&#xa0;:</translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation>Mots de démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation>démarrer avec la fenêtre réduite</translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation>lancer le compte à rebours avec les derniers réglages</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation>afficher les opérations d&apos;alimentation au lieu de les exécuter</translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation>afficher ce que le Corvane en cours d&apos;exécution s&apos;apprête à faire</translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation>arrêter le compte à rebours du Corvane en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation>afficher les actions exécutées, refusées ou échouées</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation>Heure incorrecte.</translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation>L&apos;heure choisie est déjà passée.</translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation>Au plus 1000 minutes à partir de maintenant. Veuillez plutôt utiliser une heure absolue.</translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>quand %1 se termine</translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation>après %1 min d&apos;inactivité</translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation>jusqu&apos;à la fin de %1</translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation>%1, durée d&apos;inactivité inconnue</translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation>%1, inactif depuis %2</translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation>Le serveur a temporairement bloqué votre adresse IP</translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation>Le serveur a envoyé des données non valides</translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation>Synchronisation terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation>Votre système tient son horloge à l&apos;heure automatiquement (la synchronisation de l&apos;heure par le réseau est activée), Corvane ne l&apos;a donc pas modifiée. %1</translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation>L&apos;horloge système n&apos;a pas été modifiée&#xa0;: Corvane n&apos;a pas été autorisé à la régler, ou la demande de mot de passe a été annulée.</translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation>L&apos;horloge système n&apos;a pas pu être réglée et a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation>Impossible d&apos;obtenir l&apos;heure du serveur choisi</translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>1 day, 2 hours and 3 seconds</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation>Votre horloge concorde à la seconde près avec le serveur de temps.</translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation>Votre horloge avance de %1 par rapport au serveur de temps.</translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation>Votre horloge retarde de %1 par rapport au serveur de temps.</translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation>%1

Serveur de temps&#xa0;: %2
Votre horloge&#xa0;: %3

Régler votre horloge sur l&apos;heure du serveur de temps&#xa0;?</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Aide de Corvane</translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation>Les pages d&apos;aide sont absentes&#xa0;: %1 est introuvable. Une réinstallation de Corvane les rétablit.</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation>Aucun fichier choisi&#xa0;!</translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation>Aucun programme n&apos;est associé au fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation>Le fichier à exécuter maintenant n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Le programme n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation>Le fichier n&apos;est pas exécutable. Pour qu&apos;il puisse s&apos;exécuter, rendez-le exécutable avec chmod +x ou dans ses propriétés&#xa0;: %1</translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation>Ceci est un dossier, et aucun programme n&apos;est configuré pour ouvrir les dossiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation>Le programme qui ouvre ce fichier n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation>%1, le programme qui ouvre ce fichier, n&apos;a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation>Un guillemet double n&apos;est pas fermé dans la commande&#xa0;: %1</translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation>Les commandes s&apos;exécutent sans shell, donc %1 n&apos;y a aucun sens. Mettez-le entre guillemets doubles pour le transmettre tel quel, ou placez la commande dans un script&#xa0;: %2</translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation>Bloqué par %1.</translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation>Votre système a refusé la demande ou ne la prend pas en charge.</translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation>L&apos;arrêt a échoué. %1</translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation>Le redémarrage a échoué. %1</translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation>La déconnexion a échoué. %1</translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation>L&apos;hibernation a échoué. %1</translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation>Votre système ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation>La mise en veille a échoué. %1</translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation>Le verrouillage de l&apos;écran a échoué. Votre système ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation>Attente de %1 secondes&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation>aucun Corvane ne tourne pour cet utilisateur (ou il n&apos;a pas répondu)</translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation>rien de prévu</translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation>aucun compte à rebours en cours</translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation>compte à rebours arrêté</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation>le fichier existant ne peut pas être lu, il est donc laissé tel quel</translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation>la liste contient plus de %1 tâches</translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation>Impossible de lire la liste des tâches&#xa0;! %1 n&apos;est pas un fichier ordinaire. Corvane le laisse tel quel et démarre avec une liste vide.</translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation>Impossible de lire la liste des tâches&#xa0;! Vérifiez que vous avez les droits de lecture sur %1. Corvane laisse le fichier tel quel et démarre avec une liste vide.</translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation>La liste des tâches nomme des actions que Corvane ne connaît pas&#xa0;: «&#xa0;%1&#xa0;». Ces tâches restent dans la liste telles qu&apos;elles sont écrites et ne sont jamais exécutées&#xa0;; modifiez-les pour choisir une action.</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation>Jours choisis</translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation>Le fichier timeservers.txt n&apos;existe pas&#xa0;! Veuillez réinstaller Corvane ou recréer ce fichier.</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>%1: %2 in %3</source>
        <comment>Corvane: Shutdown in 0:04:59</comment>
        <translation>%1&#xa0;: %2 dans %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>Corvane: Shutdown when firefox ends</comment>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation>Dans 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation>
            <numerusform>Dans %n minute</numerusform>
            <numerusform>Dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, par le compte à rebours.</translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, par la tâche %2.</translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, par la tâche «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation>À propos de Corvane</translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation>Tervolin sur le web</translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation> En ligne  &gt;&gt;</translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation>Page du produit Corvane</translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation>Assistance technique gratuite</translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation>Contact par courriel</translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation>Autres logiciels Tervolin</translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation>Site de Tervolin&#xa0;:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation>Copyright © 2026 les développeurs de Corvane.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Sous licence GNU GPL, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation>N&apos;hésitez pas à nous contacter si vous avez des questions.</translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation>Synchronisation avec une horloge atomique</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Horloge atomique</translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation>Synchronisez votre heure en ligne avec une horloge atomique</translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation>Choix du serveur</translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation>Veuillez choisir le serveur qui fournit l&apos;heure (celui par défaut devrait fonctionner)&#xa0;:</translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation>Choisir le serveur qui fournit l&apos;heure</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Synchroniser</translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation>Synchroniser l&apos;horloge système en ligne avec une horloge atomique</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Heure locale&#xa0;:</translation>
    </message>
    <message>
        <source>Local date:</source>
        <translation>Date locale&#xa0;:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation>Ancienne heure locale&#xa0;:</translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation>Ancienne date locale&#xa0;:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation>Remarque&#xa0;: vous devez être en ligne pour utiliser cette fonction&#xa0;!</translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation>Remarque&#xa0;: si vous utilisez un pare-feu, il doit autoriser Corvane à se connecter.</translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation>Veuillez réessayer plus tard, le serveur est trop occupé.</translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation>Synchronisation impossible. Vous êtes probablement hors ligne</translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation>Horloge atomique Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation>Corvane sera réduit dans la zone de notification</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Démarrage</translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation>Réd&amp;uction</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>Arrê&amp;t</translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation>P&amp;lanification</translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation>Configuration du démarrage du système</translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation>Configuration de la réduction</translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation>Configuration de l&apos;arrêt</translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation>Configuration de la planification</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation>Démarrage de Corvane</translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation>Lancer Corvane au démarrage du &amp;système</translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation>Corvane sera lancé après l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation>Lancer Corvane rédu&amp;it</translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation>Corvane sera lancé réduit</translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation>Lancer le &amp;compte à rebours automatiquement au démarrage</translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation>Le compte à rebours sera lancé automatiquement</translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation>&amp;Ne pas afficher de message d&apos;avis au démarrage</translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation>Le message signalant le lancement du compte à rebours ne sera pas affiché</translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation>Remarque&#xa0;: le compte à rebours lancé automatiquement est celui réglé dans la section «&#xa0;Minuteur&#xa0;»&#xa0;; les tâches planifiées s&apos;exécutent qu&apos;il soit lancé ou non.</translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation>Réduction</translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation>Réduction de Corvane</translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation>Réduire Corvane dans la &amp;barre des tâches</translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation>Corvane sera réduit normalement</translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation>Réduire Corvane dans la zone de &amp;notification</translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation>Le bouton &amp;Fermer et Échap réduisent Corvane</translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation>Le bouton Fermer [X] et Échap réduisent Corvane au lieu de le fermer</translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation>(Réduction normale)</translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation>(Petite icône près de l&apos;horloge)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation>Arrêt par Corvane</translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation>Toujours &amp;forcer l&apos;arrêt</translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation>Les programmes qui ne répondent pas seront fermés lors de l&apos;arrêt et du redémarrage </translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation>Lancer un programme a&amp;vant arrêt/redémarrage/déconnexion</translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation>Le programme choisi sera lancé automatiquement avant l&apos;arrêt, le redémarrage ou la déconnexion, et Corvane attendra la durée choisie</translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation>&amp;Choisir le programme</translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation>Choisir le programme à lancer avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation>Afficher une fe&amp;nêtre de confirmation avec délai</translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation>Une fenêtre de confirmation avec le délai indiqué s&apos;affichera avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation>Délai de la fenêtre de confirmation</translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation>(Les programmes qui ne répondent pas seront fermés)</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation>secondes après le lancement</translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation>Délai de la fenêtre de confirmation (en secondes)&#xa0;:</translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation>(0 désactive le délai)</translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation>Avertir avant l&apos;action</translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation>Une notification du bureau précède un arrêt, un redémarrage, une déconnexion, une hibernation ou une mise en veille lancés par le compte à rebours ou une tâche</translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation>Minutes avant l&apos;action, séparées par des virgules</translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation>minutes avant</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation>Planification de Corvane</translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation>Acti&amp;ver la planification</translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation>Activer ou désactiver complètement la planification</translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation>Retard maximal&#xa0;:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation>Si une tâche est planifiée à 17:00:00 et que l&apos;ordinateur se fige 5 secondes à ce moment-là, l&apos;action est tout de même exécutée avec un retard maximal de 5 secondes. Trois secondes sont recommandées.</translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation>Ce bureau n&apos;offre pas de zone de notification&#xa0;: Corvane est réduit dans la barre des tâches à la place</translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation>Planifiez facilement diverses tâches</translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation>Planifier une nouvelle tâche</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Modi&amp;fier</translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation>Modifier la tâche sélectionnée</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation>Supprimer la tâche sélectionnée</translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation>Tout supprim&amp;er</translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation>Supprimer toutes les tâches</translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation>Les éléments cochés sont actifs.</translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation>Impossible d&apos;enregistrer la liste des tâches dans %1&#xa0;: %2. Les tâches restent telles qu&apos;elles sont affichées jusqu&apos;à la fermeture de Corvane, mais au prochain démarrage elles seront telles qu&apos;enregistrées la dernière fois.</translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation>La liste est vide&#xa0;! Voulez-vous planifier une nouvelle tâche&#xa0;?</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>La liste est vide&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;élément sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation>Voulez-vous vraiment supprimer tous les éléments de la liste&#xa0;?</translation>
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
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
</context>
<context>
    <name>corvane::TimerSection</name>
    <message>
        <source>Current</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation>Action à exécuter</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Configurer l&apos;action</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation>Utiliser une heure a&amp;bsolue</translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation>Utiliser une heure fixe (par ex. 12:00:00)</translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation>Afficher l&apos;é&amp;cran noir</translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation>L&apos;écran noir s&apos;affichera après le lancement du compte à rebours</translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation>Baisser le &amp;volume progressivement</translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation>Le volume du système baissera progressivement pendant le compte à rebours</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum&#xa0;:</translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation>Le volume ne descendra pas en dessous de cette limite</translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation>Moment de l&apos;action</translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation>Minutes à attendre&#xa0;:</translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation>Nombre de minutes à attendre avant l&apos;action</translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation>Heure de l&apos;action&#xa0;:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Heures&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Secondes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation>Ma&amp;intenant</translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation>Mettre l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation>Choisir la da&amp;te</translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation>Choisir la date de l&apos;action</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation>Démarrer / arrêter le compte à rebours</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Nombre incorrect</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Arrêt&amp;er</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>At a time</source>
        <translation>À une heure donnée</translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation>Quand un programme se termine</translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation>Après inactivité</translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation>Ce que l&apos;action attend</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Choi&amp;sir…</translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation>Choisir le programme dont la fin déclenche l&apos;action</translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation>Puis attendre (minutes)&#xa0;:</translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation>Nombre de minutes à attendre après la fin du programme</translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation>Une fois le programme terminé, il n&apos;est plus retenu au démarrage suivant.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programme&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation>Minutes sans saisie&#xa0;:</translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation>Nombre de minutes pendant lesquelles personne ne doit toucher au clavier ni à la souris</translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation>Une touche pressée ou un mouvement de souris relance l&apos;attente.</translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation>L&apos;action suit dès que personne n&apos;a touché au clavier ni à la souris pendant le nombre de minutes indiqué</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation>Ce bureau n&apos;indique pas depuis combien de temps il est inactif (GNOME, KDE ou un bureau X11 le font)</translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation>Veuillez choisir le programme à attendre.</translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation>Les minutes d&apos;attente après le programme doivent être un nombre entier de 0 à 1000.</translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation>Corvane ne peut pas surveiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation>Les minutes d&apos;inactivité doivent être un nombre entier de 1 à 1440.</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation>Ce bureau n&apos;indique pas depuis combien de temps il est inactif.</translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation>Saisissez ici votre commentaire sur cette tâche</translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation>Veuillez saisir ici votre commentaire sur cette tâche</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Tâche planifiée</translation>
    </message>
    <message>
        <source>How often?</source>
        <translation>À quelle fréquence&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>Une &amp;fois</translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation>La tâche sera exécutée une seule fois, puis supprimée</translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation>&amp;Tous les jours</translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation>La tâche sera exécutée tous les jours</translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation>&amp;Jours choisis</translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation>La tâche sera exécutée uniquement les jours choisis</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lundi</translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation>Exécuter le lundi</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Mardi</translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation>Exécuter le mardi</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Me&amp;rcredi</translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation>Exécuter le mercredi</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>J&amp;eudi</translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation>Exécuter le jeudi</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Vendredi</translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation>Exécuter le vendredi</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Samedi</translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation>Exécuter le samedi</translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation>D&amp;imanche</translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation>Exécuter le dimanche</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Date when the task is performed</source>
        <translation>Date d&apos;exécution de la tâche</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>A&amp;ujourd&apos;hui</translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation>Utiliser la date du jour</translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation>Choisir la &amp;date</translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation>Choisir une autre date</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>&amp;Commentaire</translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation>Votre commentaire sur la tâche. Il sert uniquement à l&apos;affichage dans la liste des tâches</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation>L&apos;action à exécuter</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Configurer l&apos;action</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>&amp;Heure actuelle</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Mettre l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Heures&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Secondes&#xa0;:</translation>
    </message>
    <message>
        <source>Current Time and Date</source>
        <translation>Heure et date actuelles</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>sans objet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation>Attention&#xa0;: la liste contient déjà %1 tâches, le maximum que Corvane peut conserver. Veuillez supprimer une tâche avant d&apos;en ajouter une nouvelle.</translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation>Attention&#xa0;: avec la date et l&apos;heure indiquées, la tâche ne sera jamais exécutée. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation>Attention&#xa0;: vous n&apos;avez choisi aucun jour, cette tâche ne sera jamais exécutée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation>&amp;EXÉCUTER MAINTENANT</translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation>Exécuter l&apos;action</translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation>&amp;ANNULER</translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation>Annuler l&apos;action</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 dans %n seconde.</numerusform>
            <numerusform>%1 dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Held back by:</source>
        <translation>Bloqué par&#xa0;:</translation>
    </message>
    <message>
        <source>Forced: Corvane overrides them.</source>
        <translation>Forcé&#xa0;: Corvane passe outre.</translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation>Double-cliquez sur la date voulue.</translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation>Saisie Corvane</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will not be executed.</source>
        <translation>Le compte à rebours est inférieur à trois minutes. Par sécurité, il ne sera donc pas lancé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 dans %n seconde.</numerusform>
            <numerusform>%1 dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Minuteur</translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation>Le minuteur d&apos;arrêt</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>&amp;Planification</translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation>Planificateur de tâches</translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation>&amp;Horloge atomique</translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation>Synchronisation avec une horloge atomique</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation>Configuration du programme</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À p&amp;ropos</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>À propos de Corvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Quitter Corvane</translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation>Erreur lors du chargement des paramètres&#xa0;!</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation>%1 le %2 à %3</translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation>Ceci n&apos;aura pas lieu&#xa0;: %1. Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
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
        <translation>Message de Corvane</translation>
    </message>
    <message>
        <source>Message!</source>
        <translation>Message&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation>Fermer le message</translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation>Filtrer par nom ou ligne de commande</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation>L&apos;action suit quand ce programme se termine&#xa0;:</translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation>Sélection de fichier</translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation>Rechercher un fichier</translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation>Paramètres (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation>- Vous pouvez aussi saisir des commandes shell</translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation>- Les liens web sont aussi pris en charge</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation>Le fichier indiqué n&apos;existe pas&#xa0;!</translation>
    </message>
</context>
<context>
    <name>corvane::platform::LinuxNotifier</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>corvane: unknown option &apos;%1&apos;</source>
        <translation>corvane&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation>corvane&#xa0;: elle commence par U+%1, et non par le «&#xa0;-&#xa0;» qui introduit les options</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (simulation)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation>Corvane est déjà en cours d&apos;exécution&#xa0;!</translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation>%1 a échoué&#xa0;: le système a refusé la demande ou ne la prend pas en charge</translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>corvane&#xa0;: aucun affichage graphique pour montrer la fenêtre principale (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation>Impossible d&apos;écrire les paramètres&#xa0;! Vérifiez que vous avez les droits d&apos;écriture sur %1.</translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation>Impossible de lire les paramètres&#xa0;! %1 n&apos;est pas un fichier ordinaire. Corvane continue avec ses paramètres par défaut et le laisse tel quel.</translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation>Impossible de lire les paramètres&#xa0;! Vérifiez que vous avez les droits de lecture sur %1. Corvane continue avec ses paramètres par défaut et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation>Erreur lors de la création du fichier de paramètres&#xa0;!</translation>
    </message>
</context>
</TS>
