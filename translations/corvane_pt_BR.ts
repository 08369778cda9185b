<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>1 day, 2 hours and 3 seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>%1: %2 in %3</source>
        <comment>Corvane: Shutdown in 0:04:59</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>Corvane: Shutdown when firefox ends</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::SystemTray</name>
    <message>
        <source>&amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Corvane Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TimerSection</name>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date when the task is performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time and Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held back by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced: Corvane overrides them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will not be executed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>%1: the action&apos;s notice, %2: what the countdown waits for</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Shutdown when firefox ends</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::frmMessagebox</name>
    <message>
        <source>Corvane Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::platform::LinuxNotifier</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>corvane: unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
