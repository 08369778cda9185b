<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation>Abre la ayuda local: esta copia de Corvane se compiló sin esta dirección</translation>
    </message>
    <message>
        <source>Local help</source>
        <translation>Ayuda local</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Execute File</source>
        <translation>Ejecutar archivo</translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation>Mostrar mensaje</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation>El equipo se apagará automáticamente</translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation>El equipo se reiniciará automáticamente</translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation>Su sesión se cerrará automáticamente</translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation>La pantalla negra se activará automáticamente</translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation>El equipo hibernará automáticamente</translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation>El equipo se suspenderá automáticamente</translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation>El archivo se ejecutará automáticamente</translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation>Se mostrará el mensaje</translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation>La pantalla se bloqueará automáticamente</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>bloquea</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>retrasa</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation>Uso: corvane [--dry-run] [minimized] [autotimer] [ORDEN DE ENERGÍA]</translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation>Termina la jornada del equipo en el momento elegido.</translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation>Órdenes de energía, que se ejecutan al momento sin abrir ninguna ventana (vale la primera que coincida):</translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation>Órdenes de inicio:</translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation>iniciar con la ventana minimizada</translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation>iniciar la cuenta atrás con la última configuración</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation>mostrar las operaciones de energía en vez de realizarlas</translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation>mostrar lo que va a hacer el Corvane en ejecución</translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation>detener la cuenta atrás del Corvane en ejecución</translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation>mostrar las acciones realizadas, rechazadas o fallidas</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation>Hora incorrecta.</translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation>La hora elegida ya ha pasado.</translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation>El máximo es 1000 minutos desde ahora. Use una hora absoluta en su lugar.</translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>cuando %1 termine</translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation>tras %1 min de inactividad</translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation>hasta que %1 termine</translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation>%1, tiempo de inactividad desconocido</translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation>%1, inactivo desde hace %2</translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation>El servidor ha bloqueado temporalmente su IP</translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation>El servidor ha enviado datos no válidos</translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation>¡Sincronización completada!</translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation>Su sistema mantiene su reloj en hora automáticamente (la sincronización horaria por red está activada), por lo que Corvane no lo ha cambiado. %1</translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation>El reloj del sistema no se ha cambiado: Corvane no tenía permiso para ajustarlo o se canceló la solicitud de contraseña.</translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation>No se pudo ajustar el reloj del sistema y se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation>No se pudo obtener la hora del servidor seleccionado</translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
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
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>1 day, 2 hours and 3 seconds</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation>Su reloj coincide al segundo con el servidor de hora.</translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation>Su reloj va %1 adelantado respecto al servidor de hora.</translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation>Su reloj va %1 atrasado respecto al servidor de hora.</translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation>%1

Servidor de hora: %2
Su reloj: %3

¿Ajustar su reloj a la hora del servidor?</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Ayuda de Corvane</translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation>Faltan las páginas de ayuda: no se encontró %1. Reinstalar Corvane las restaurará.</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation>¡No se ha seleccionado ningún archivo!</translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation>No hay ningún programa asociado al archivo: %1</translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation>¡El archivo que debería ejecutarse ahora no existe!</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>No se pudo iniciar el programa: %1</translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation>El archivo no es ejecutable. Para poder ejecutarlo, hágalo ejecutable con chmod +x o en sus Propiedades: %1</translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation>Esto es una carpeta y no hay ningún programa configurado para abrir carpetas: %1</translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation>No se pudo iniciar el programa que abre este archivo: %1</translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation>No se pudo iniciar %1, el programa que abre este archivo: %2</translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation>Hay unas comillas dobles sin cerrar en la orden: %1</translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation>Las órdenes se ejecutan sin shell, así que %1 no significa nada en ellas. Póngalo entre comillas dobles para pasarlo tal cual, o ponga la orden en un script: %2</translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation>Lo impide %1.</translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation>Su sistema ha rechazado la solicitud o no la admite.</translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation>Error al apagar. %1</translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation>Error al reiniciar. %1</translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation>Error al cerrar la sesión. %1</translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation>Error al hibernar. %1</translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation>Su sistema no admite esta función.</translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation>Error al suspender. %1</translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation>Error al bloquear la pantalla. Su sistema no admite esta función.</translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation>¡Esperando %1 segundos!</translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation>no hay ningún Corvane en ejecución para este usuario (o no ha respondido)</translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation>nada pendiente</translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation>no hay ninguna cuenta atrás en marcha</translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation>cuenta atrás detenida</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation>el archivo existente no se puede leer, así que se deja como está</translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation>la lista contiene más de %1 tareas</translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation>¡No se puede leer la lista de tareas! %1 no es un archivo normal. Corvane lo deja como está y empieza con una lista vacía.</translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation>¡No se puede leer la lista de tareas! Compruebe si tiene permiso de lectura sobre %1. Corvane deja el archivo como está y empieza con una lista vacía.</translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation>La lista de tareas nombra acciones que Corvane no conoce: «%1». Esas tareas se quedan en la lista tal como están escritas y nunca se realizan; edítelas para elegir una acción.</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation>Días concretos</translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation>¡No existe el archivo timeservers.txt! Reinstale Corvane o vuelva a crear este archivo.</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>%1: %2 in %3</source>
        <comment>Corvane: Shutdown in 0:04:59</comment>
        <translation>%1: %2 en %3</translation>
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
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation>En 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation>
            <numerusform>En %n minuto</numerusform>
            <numerusform>En %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, por la cuenta atrás.</translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, por la tarea %2.</translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, por la tarea «%2».</translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation>Acerca de Corvane</translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation>Tervolin en la web</translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation> En línea  &gt;&gt;</translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation>Página del producto Corvane</translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation>Soporte técnico gratuito</translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation>Contacto por correo electrónico</translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation>Otro software de Tervolin</translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation>Página web de Tervolin:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation>Copyright © 2026 los desarrolladores de Corvane.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Con licencia GNU GPL, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation>Contacte con nosotros si tiene alguna pregunta.</translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation>Sincronización con reloj atómico</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Reloj atómico</translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation>Sincronice su hora con un reloj atómico en línea</translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation>Selección de servidor</translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation>Seleccione el servidor del que obtener la hora (el predeterminado debería funcionar):</translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation>Seleccionar el servidor del que obtener la hora</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Sincronizar</translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation>Sincronizar el reloj del sistema con un reloj atómico en línea</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere…</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Hora local:</translation>
    </message>
    <message>
        <source>Local date:</source>
        <translation>Fecha local:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation>Hora local anterior:</translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation>Fecha local anterior:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation>Nota: ¡necesita estar en línea para usar esta función!</translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation>Nota: si usa un cortafuegos, debe permitir que Corvane se conecte.</translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation>Inténtelo de nuevo más tarde, el servidor está demasiado ocupado.</translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation>No se puede sincronizar. Probablemente no tiene conexión</translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation>Reloj atómico de Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation>Corvane se minimizará en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Apagado</translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation>&amp;Programación</translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation>Configuración del inicio del sistema</translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation>Configuración de la minimización</translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation>Configuración del apagado</translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation>Configuración de la programación</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation>Inicio de Corvane</translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation>Ejecutar Corvane al &amp;iniciar el sistema</translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation>Corvane se abrirá al iniciar la sesión</translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation>Ejecutar Corvane &amp;minimizado</translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation>Corvane se abrirá minimizado</translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation>Iniciar la cuenta atrás &amp;automáticamente al arrancar</translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation>La cuenta atrás del temporizador se iniciará automáticamente</translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation>&amp;No mostrar el aviso al iniciar</translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation>No se mostrará el aviso de que la cuenta atrás ha empezado</translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation>Nota: la cuenta atrás que se inicia automáticamente es la configurada en la sección «Temporizador»; las tareas programadas se ejecutan tanto si se inicia como si no.</translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation>Minimización de Corvane</translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation>Minimizar Corvane a la &amp;barra de tareas</translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation>Corvane se minimizará de forma normal</translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation>Minimizar Corvane a la bandeja del &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation>El botón &amp;Cerrar y Esc minimizan Corvane</translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation>El botón Cerrar [X] y Esc minimizarán Corvane en lugar de cerrarlo</translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation>(Minimización normal)</translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation>(Icono pequeño junto al reloj)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation>Apagado de Corvane</translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation>&amp;Forzar siempre el apagado</translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation>Al apagar y reiniciar se cerrarán todos los programas que no respondan </translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation>&amp;Ejecutar un programa antes de apagar/reiniciar/cerrar sesión</translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation>El programa elegido se ejecutará automáticamente antes de apagar, reiniciar o cerrar la sesión, y Corvane esperará el tiempo elegido</translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation>Elegir p&amp;rograma</translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation>Elegir el programa que se ejecutará antes de apagar</translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation>Mostrar ventana de &amp;confirmación con tiempo límite</translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation>Antes de apagar se mostrará una ventana de confirmación con el tiempo límite indicado</translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation>Tiempo límite de la ventana de confirmación</translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation>(Los programas que no respondan se cerrarán)</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation>segundos tras el inicio</translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation>Tiempo límite de la ventana de confirmación (segundos):</translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation>(0 desactiva el tiempo límite)</translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation>Avisar antes de la acción</translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation>Antes de que la cuenta atrás o una tarea apague, reinicie, cierre la sesión, hiberne o suspenda el equipo, aparece una notificación</translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation>Minutos antes de la acción, separados por comas</translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation>minutos antes</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation>Programación de Corvane</translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation>&amp;Activar la programación</translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation>Activar o desactivar la programación por completo</translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation>Retraso máximo:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation>Si programa una tarea para las 17:00:00 y el equipo se queda colgado en ese momento durante 5 segundos, con un retraso máximo de 5 segundos la acción se realizará igualmente. Se recomiendan tres segundos.</translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation>Este entorno de escritorio no ofrece bandeja del sistema: Corvane se minimiza a la barra de tareas en su lugar</translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation>Programe tareas fácilmente</translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation>Programar una tarea nueva</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation>Editar la tarea seleccionada</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation>Eliminar la tarea seleccionada</translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation>Eliminar &amp;todas</translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation>Eliminar todas las tareas</translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation>Los elementos marcados están activos.</translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation>No se puede guardar la lista de tareas en %1: %2. Las tareas se mantienen como se muestran hasta que Corvane se cierre, pero el próximo inicio las encontrará como se guardaron por última vez.</translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation>¡La lista está vacía! ¿Desea programar una tarea nueva?</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>¡La lista está vacía!</translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation>¿Seguro que desea eliminar el elemento seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation>¿Seguro que desea eliminar todos los elementos de la lista?</translation>
    </message>
</context>
<context>
    <name>corvane::SystemTray</name>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>&amp;Corvane Menu</source>
        <translation>Menú de &amp;Corvane</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
</context>
<context>
    <name>corvane::TimerSection</name>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Hora actual:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Fecha actual:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation>Acción que realizar</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Configurar la acción</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation>Usar hora a&amp;bsoluta</translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation>Usar una hora absoluta (p. ej., 12:00:00)</translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation>Mostrar pantalla &amp;negra</translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation>Se mostrará la pantalla negra al iniciar la cuenta atrás</translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation>Bajar el &amp;volumen poco a poco</translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation>El volumen del sistema bajará poco a poco durante la cuenta atrás</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation>El volumen no bajará de este límite</translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation>Hora de la acción</translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation>Minutos desde ahora:</translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation>Cuántos minutos esperar antes de realizar la acción</translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation>Hora de la acción:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Horas:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Segundos:</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation>&amp;Ahora</translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation>Poner la hora actual</translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation>&amp;Elegir fecha</translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation>Elegir la fecha de la acción</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation>Iniciar / detener la cuenta atrás</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Número incorrecto</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Introduzca su mensaje</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>At a time</source>
        <translation>A una hora</translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation>Al terminar un programa</translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation>Tras inactividad</translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation>A qué espera la acción</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation>Elegir el programa cuyo final inicia la acción</translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation>Luego esperar (min):</translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation>Cuántos minutos esperar tras terminar el programa</translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation>Una vez terminado, no se recuerda en el siguiente inicio.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation>Minutos sin actividad:</translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation>Cuántos minutos no debe tocar nadie el teclado ni el ratón</translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation>Pulsar una tecla o mover el ratón reinicia la espera.</translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation>La acción se realiza cuando nadie ha tocado el teclado ni el ratón durante los minutos indicados</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation>Este entorno de escritorio no informa de cuánto tiempo lleva inactivo (GNOME, KDE o un escritorio X11 sí lo hacen)</translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation>Elija el programa al que esperar.</translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation>Los minutos de espera tras el programa deben ser un número entero de 0 a 1000.</translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation>Corvane no puede vigilar %1: %2</translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation>Los minutos de inactividad deben ser un número entero de 1 a 1440.</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation>Este entorno de escritorio no informa de cuánto tiempo lleva inactivo.</translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation>Escriba aquí su comentario para esta tarea</translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation>Introduzca aquí su comentario para esta tarea</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Tarea programada</translation>
    </message>
    <message>
        <source>How often?</source>
        <translation>¿Con qué frecuencia?</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>Una &amp;vez</translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation>La tarea se realizará solo una vez y después se eliminará</translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation>&amp;Todos los días</translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation>La tarea se realizará todos los días</translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation>Días co&amp;ncretos</translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation>La tarea se realizará solo los días indicados</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lunes</translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation>Ejecutar los lunes</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Martes</translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation>Ejecutar los martes</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Miérc&amp;oles</translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation>Ejecutar los miércoles</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>&amp;Jueves</translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation>Ejecutar los jueves</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Vie&amp;rnes</translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation>Ejecutar los viernes</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sábado</translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation>Ejecutar los sábados</translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation>&amp;Domingo</translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation>Ejecutar los domingos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Date when the task is performed</source>
        <translation>Fecha en que se realiza la tarea</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation>Usar la fecha de hoy</translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation>&amp;Elegir fecha</translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation>Elegir otra fecha</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>Comentar&amp;io</translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation>El comentario de la tarea. Solo se muestra en la lista de tareas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation>La acción que realizar</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Configurar la acción</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>Hora act&amp;ual</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Poner la hora actual</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Horas:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Segundos:</translation>
    </message>
    <message>
        <source>Current Time and Date</source>
        <translation>Fecha y hora actuales</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Hora actual:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Fecha actual:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>no aplica</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Introduzca su mensaje</translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation>Advertencia: la lista ya contiene %1 tareas, el máximo que Corvane puede guardar. Elimine una tarea antes de añadir otra nueva.</translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation>Advertencia: con la fecha y la hora indicadas, la tarea nunca se realizará. ¿Continuar?</translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation>Advertencia: no ha seleccionado ningún día, ¡esta tarea nunca se realizará!</translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation>Apagando…</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation>&amp;EJECUTAR AHORA</translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation>Realizar la acción</translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation>&amp;CANCELAR</translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation>Cancelar la acción</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 en %n segundo.</numerusform>
            <numerusform>%1 en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Held back by:</source>
        <translation>Impedido por:</translation>
    </message>
    <message>
        <source>Forced: Corvane overrides them.</source>
        <translation>Forzado: Corvane los ignora.</translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation>Haga doble clic en la fecha que desee.</translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation>Entrada de Corvane</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Introduzca su mensaje</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will not be executed.</source>
        <translation>La cuenta atrás es inferior a tres minutos. Por motivos de seguridad, no se ejecutará.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 en %n segundo.</numerusform>
            <numerusform>%1 en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Temporizador</translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation>El temporizador de apagado</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>&amp;Programación</translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation>Programador de tareas</translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation>Reloj &amp;atómico</translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation>Sincronización con reloj atómico</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation>Configuración del programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Acerca de Corvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Salir de Corvane</translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation>¡Error al cargar la configuración!</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation>%1 el %2 a las %3</translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation>%1 no se realizará. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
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
        <translation>Mensaje de Corvane</translation>
    </message>
    <message>
        <source>Message!</source>
        <translation>¡Mensaje!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation>Cerrar el mensaje</translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation>Elegir un programa</translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation>Filtrar por nombre o línea de órdenes</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Línea de órdenes</translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation>La acción se realizará cuando termine este programa:</translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation>Selección de archivo</translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation>Seleccione un archivo</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation>Buscar un archivo</translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation>Parámetros (opcional):</translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation>- También puede introducir órdenes de la shell</translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation>- También se admiten enlaces web</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation>¡El archivo indicado no existe!</translation>
    </message>
</context>
<context>
    <name>corvane::platform::LinuxNotifier</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>corvane: unknown option &apos;%1&apos;</source>
        <translation>corvane: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation>corvane: empieza por U+%1, no por el «-» con el que empiezan las opciones</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (simulación)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation>¡Corvane ya se está ejecutando!</translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation>%1 ha fallado: el sistema ha rechazado la solicitud o no la admite</translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>corvane: no hay ninguna pantalla gráfica en la que mostrar la ventana principal (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation>¡No se puede guardar la configuración! Compruebe si tiene permiso de escritura sobre %1.</translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation>¡No se puede leer la configuración! %1 no es un archivo normal. Corvane continúa con la configuración predeterminada y lo deja como está.</translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation>¡No se puede leer la configuración! Compruebe si tiene permiso de lectura sobre %1. Corvane continúa con la configuración predeterminada y deja el archivo como está.</translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation>¡Error al crear el archivo de configuración!</translation>
    </message>
</context>
</TS>
