<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation>Открывает локальную справку: эта копия Corvane собрана без этого адреса</translation>
    </message>
    <message>
        <source>Local help</source>
        <translation>Локальная справка</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Выход из системы</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Гибернация</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Execute File</source>
        <translation>Запуск файла</translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation>Показ сообщения</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Блокировка экрана</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation>Компьютер будет автоматически выключен</translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation>Компьютер будет автоматически перезагружен</translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation>Сеанс будет автоматически завершён</translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation>Чёрный экран будет автоматически включён</translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation>Компьютер автоматически перейдёт в режим гибернации</translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation>Компьютер автоматически перейдёт в спящий режим</translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation>Файл будет автоматически запущен</translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation>Будет показано сообщение</translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation>Экран будет автоматически заблокирован</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>блокирует</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>задерживает</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation>Использование: corvane [--dry-run] [minimized] [autotimer] [КОМАНДА ПИТАНИЯ]</translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation>Завершает рабочий день компьютера в выбранный момент.</translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation>Команды питания выполняются сразу, без открытия окна (действует первая подходящая):</translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation>Слова запуска:</translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation>запуск со свёрнутым окном</translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation>запуск отсчёта с последними настройками</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation>выводить действия питания вместо их выполнения</translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation>вывести, что собирается сделать запущенный Corvane</translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation>остановить отсчёт запущенного Corvane</translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation>вывести выполненные, отклонённые и неудавшиеся действия</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>показать этот текст</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation>Неверное время.</translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation>Выбранное время уже прошло.</translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation>Можно задать не более 1000 минут от текущего момента. Используйте вместо этого абсолютное время.</translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>когда завершится %1</translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation>после %1 мин бездействия</translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation>пока не завершится %1</translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation>%1, время бездействия неизвестно</translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation>%1, бездействие %2</translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation>Сервер временно заблокировал ваш IP-адрес</translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation>Сервер прислал неверные данные</translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation>Синхронизация выполнена!</translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation>Система сама поддерживает точное время (включена сетевая синхронизация времени), поэтому Corvane не изменил его. %1</translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation>Системные часы не изменены: Corvane не получил на это разрешения, или запрос пароля был отменён.</translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation>Не удалось установить системные часы; они оставлены без изменений.</translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation>Не удалось получить время с выбранного сервера</translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>1 day, 2 hours and 3 seconds</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation>Ваши часы совпадают с сервером времени с точностью до секунды.</translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation>Ваши часы спешат относительно сервера времени на %1.</translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation>Ваши часы отстают от сервера времени на %1.</translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation>%1

Сервер времени: %2
Ваши часы: %3

Установить часы по времени сервера?</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Справка Corvane</translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation>Страницы справки отсутствуют: %1 не найден. Переустановка Corvane восстановит их.</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation>Файл не выбран!</translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation>С этим файлом не связана ни одна программа: %1</translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation>Файл, который нужно запустить, не существует!</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Не удалось запустить программу: %1</translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation>Файл не является исполняемым. Чтобы его можно было запустить, сделайте его исполняемым командой chmod +x или в его свойствах: %1</translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation>Это папка, и для открытия папок не настроена ни одна программа: %1</translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation>Не удалось запустить программу, открывающую этот файл: %1</translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation>Не удалось запустить %1, программу, открывающую этот файл: %2</translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation>Двойная кавычка в команде не закрыта: %1</translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation>Команды выполняются без оболочки, поэтому %1 в них ничего не значит. Заключите его в двойные кавычки, чтобы передать как есть, или поместите команду в сценарий: %2</translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation>Его удерживает %1.</translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation>Система отклонила запрос или не поддерживает его.</translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation>Не удалось выключить компьютер. %1</translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation>Не удалось перезагрузить компьютер. %1</translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation>Не удалось завершить сеанс. %1</translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation>Не удалось перейти в режим гибернации. %1</translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation>Система не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation>Не удалось перейти в спящий режим. %1</translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation>Не удалось заблокировать экран. Система не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation>Ожидание %1 с!</translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation>Corvane для этого пользователя не запущен (или не ответил)</translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation>ничего не запланировано</translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation>отсчёт не идёт</translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation>отсчёт остановлен</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation>имеющийся файл нельзя прочитать, поэтому он оставлен без изменений</translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation>в списке больше %1 заданий</translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation>Не удалось прочитать список заданий! %1 — не обычный файл. Corvane оставляет его без изменений и начинает с пустым списком.</translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation>Не удалось прочитать список заданий! Проверьте, есть ли у вас права на чтение %1. Corvane оставляет файл без изменений и начинает с пустым списком.</translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation>В списке заданий указаны действия, неизвестные Corvane: «%1». Эти задания остаются в списке как есть и никогда не выполняются; измените их, чтобы выбрать действие.</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation>По дням</translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation>Файл timeservers.txt не существует! Переустановите Corvane или создайте этот файл заново.</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>%1: %2 in %3</source>
        <comment>Corvane: Shutdown in 0:04:59</comment>
        <translation>%1: %2 через %3</translation>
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
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation>Через 1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation>
            <numerusform>Через %n минуту</numerusform>
            <numerusform>Через %n минуты</numerusform>
            <numerusform>Через %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, по обратному отсчёту.</translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, по заданию %2.</translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, по заданию «%2».</translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation>О программе Corvane</translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation>Tervolin в интернете</translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation> В сети  &gt;&gt;</translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation>Страница Corvane</translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation>Бесплатная техподдержка</translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation>Другие программы Tervolin</translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation>Сайт Tervolin:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation>© 2026 разработчики Corvane.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Распространяется по лицензии GNU GPL версии 3 или более поздней.</translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation>Если у вас есть вопросы, свяжитесь с нами.</translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation>Синхронизация с атомными часами</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Атомные часы</translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation>Сверьте время с атомными часами через интернет</translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation>Выбор сервера</translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation>Выберите сервер, с которого получать время (сервер по умолчанию должен подойти):</translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation>Сервер, с которого получать время</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Синхронизировать</translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation>Сверить системные часы с атомными часами через интернет</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите…</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Местное время</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Local date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation>Прежнее время:</translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation>Прежняя дата:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation>Примечание: для этой функции нужен доступ к интернету!</translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation>Примечание: брандмауэр должен разрешать Corvane подключаться к сети.</translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation>Сервер занят, повторите попытку позже.</translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation>Не удалось синхронизировать. Вероятно, нет подключения к сети</translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation>Атомные часы Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation>Corvane будет сворачиваться в системный лоток</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation>&amp;Сворачивание</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Выключение</translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation>П&amp;ланирование</translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation>Настройка запуска</translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation>Настройка сворачивания</translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation>Настройка выключения</translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation>Настройка планирования</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation>Запуск Corvane</translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation>Запускать Corvane при вхо&amp;де в систему</translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation>Corvane будет запускаться после входа в систему</translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation>Запускать Corvane свёр&amp;нутым</translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation>Corvane будет запускаться свёрнутым</translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation>Автоматически начинать отс&amp;чёт после запуска</translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation>Обратный отсчёт таймера будет запускаться автоматически</translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation>Не показывать &amp;уведомление при запуске</translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation>Уведомление о начатом отсчёте не будет показываться</translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation>Примечание: автоматически запускается отсчёт, настроенный в разделе «Таймер»; запланированные задания выполняются независимо от него.</translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation>Сворачивание</translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation>Сворачивание Corvane</translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation>Сворачивать Corvane на панель за&amp;дач</translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation>Corvane будет сворачиваться как обычно</translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation>Сворачивать Corvane в с&amp;истемный лоток</translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation>Кнопка закрытия и Escape свора&amp;чивают Corvane</translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation>Кнопка закрытия [X] и Escape будут сворачивать Corvane, а не закрывать его</translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation>(обычное сворачивание)</translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation>(значок рядом с часами)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation>Выключение в Corvane</translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation>Всегда выключать прин&amp;удительно</translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation>При выключении и перезагрузке все зависшие программы будут завершены</translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation>Запускать про&amp;грамму перед выключением/перезагрузкой/выходом</translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation>Перед выключением, перезагрузкой или выходом из системы будет запущена выбранная программа, и Corvane подождёт заданное время</translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation>Выбрать програ&amp;мму</translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation>Программа, запускаемая перед выключением</translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation>Показывать окно подтвер&amp;ждения с тайм-аутом</translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation>Перед выключением будет показано окно подтверждения с заданным тайм-аутом</translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation>Тайм-аут окна подтверждения</translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation>(зависшие программы будут завершены)</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ждать</translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation>с после запуска</translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation>Тайм-аут окна подтверждения (в секундах):</translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation>(0 — без тайм-аута)</translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation>Предупреждать перед действием</translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation>Перед выключением, перезагрузкой, выходом из системы, гибернацией или спящим режимом по отсчёту или заданию появится уведомление</translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation>За сколько минут до действия, через запятую</translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation>мин. до действия</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Планирование</translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation>Планирование в Corvane</translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation>Вкл&amp;ючить планирование</translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation>Полностью включить или выключить планирование</translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation>Макс. задержка:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation>Если задание назначено на 17:00:00, а компьютер в это время завис на 5 секунд, при максимальной задержке 5 секунд действие всё равно будет выполнено. Рекомендуется три секунды.</translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation>В этой среде рабочего стола нет системного лотка: Corvane будет сворачиваться на панель задач</translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation>Простое планирование заданий</translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation>Запланировать новое задание</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation>Изменить выбранное задание</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation>Удалить выбранное задание</translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation>Удалить &amp;все</translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation>Удалить все задания</translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation>Отмеченные задания активны.</translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation>Не удалось сохранить список заданий в %1: %2. Задания останутся такими, как показаны, до завершения Corvane, но при следующем запуске будут такими, какими были сохранены в последний раз.</translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation>Список пуст! Запланировать новое задание?</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>Список пуст!</translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation>Удалить выбранное задание?</translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation>Удалить все задания из списка?</translation>
    </message>
</context>
<context>
    <name>corvane::SystemTray</name>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>&amp;Corvane Menu</source>
        <translation>Меню &amp;Corvane</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Справ&amp;ка</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Вы&amp;ход</translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
</context>
<context>
    <name>corvane::TimerSection</name>
    <message>
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation>Выполняемое действие</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Настроить действие</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation>&amp;Использовать точное время</translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation>Задать точное время (например, 12:00:00)</translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation>Показать &amp;чёрный экран</translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation>После начала отсчёта будет показан чёрный экран</translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation>Плавно уменьшать &amp;громкость</translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation>Во время отсчёта системная громкость будет плавно уменьшаться</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Минимум:</translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation>Громкость не будет уменьшаться ниже этого предела</translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation>Время действия</translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation>Минут от текущего момента:</translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation>Сколько минут ждать до выполнения действия</translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation>Время действия:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Часы:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Минуты:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Секунды:</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation>Се&amp;йчас</translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation>Подставить текущее время</translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation>&amp;Календарь</translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation>Выбрать дату действия</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation>Запустить / остановить отсчёт</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Неверное число</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Введите сообщение</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>At a time</source>
        <translation>В заданное время</translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation>По завершении программы</translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation>После бездействия</translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation>Чего ждёт действие</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Выбрать…</translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation>Выбрать программу, после завершения которой выполняется действие</translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation>Затем ждать (мин):</translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation>Сколько минут ждать после завершения программы</translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation>Завершённая программа не запоминается до следующего запуска.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation>Минут без ввода:</translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation>Сколько минут никто не должен касаться клавиатуры и мыши</translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation>Нажатие клавиши или движение мыши начинает ожидание заново.</translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation>Действие выполняется, если никто не касался клавиатуры и мыши заданное число минут</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation>Эта среда рабочего стола не сообщает время бездействия (GNOME, KDE и среды X11 сообщают)</translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation>Выберите программу, завершения которой нужно ждать.</translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation>Время ожидания после программы должно быть целым числом минут от 0 до 1000.</translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation>Corvane не может следить за %1: %2</translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation>Время бездействия должно быть целым числом минут от 1 до 1440.</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation>Эта среда рабочего стола не сообщает время бездействия.</translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation>Введите здесь комментарий к заданию</translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation>Пожалуйста, введите здесь комментарий к заданию</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Запланированное задание</translation>
    </message>
    <message>
        <source>How often?</source>
        <translation>Как часто?</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Однократно</translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation>Задание будет выполнено один раз и удалено</translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation>&amp;Ежедневно</translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation>Задание будет выполняться каждый день</translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation>В &amp;указанные дни</translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation>Задание будет выполняться только в указанные дни</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Понедельник</translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation>Выполнять в понедельник</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Вторник</translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation>Выполнять во вторник</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>&amp;Среда</translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation>Выполнять в среду</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>&amp;Четверг</translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation>Выполнять в четверг</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>П&amp;ятница</translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation>Выполнять в пятницу</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Су&amp;ббота</translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation>Выполнять в субботу</translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation>Воскресе&amp;нье</translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation>Выполнять в воскресенье</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Date when the task is performed</source>
        <translation>Дата выполнения задания</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>Се&amp;годня</translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation>Использовать сегодняшнюю дату</translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation>Выбрать &amp;дату</translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation>Выбрать другую дату</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>Ко&amp;мментарий</translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation>Комментарий к заданию. Показывается только в списке заданий</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation>Выполняемое действие</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Настроить действие</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>&amp;Текущее время</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Подставить текущее время</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Часы:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Минуты:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Секунды:</translation>
    </message>
    <message>
        <source>Current Time and Date</source>
        <translation>Текущие время и дата</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Добав&amp;ить</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Отмен&amp;а</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Введите сообщение</translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation>Внимание: в списке уже %1 заданий — больше Corvane хранить не может. Удалите задание, прежде чем добавлять новое.</translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation>Внимание: с указанными датой и временем задание никогда не будет выполнено. Продолжить?</translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation>Внимание: не выбран ни один день, это задание никогда не будет выполнено!</translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation>Выключение…</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation>&amp;ВЫПОЛНИТЬ СЕЙЧАС</translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation>Выполнить действие</translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation>&amp;ОТМЕНА</translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation>Отменить действие</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 через %n секунду.</numerusform>
            <numerusform>%1 через %n секунды.</numerusform>
            <numerusform>%1 через %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Held back by:</source>
        <translation>Удерживают:</translation>
    </message>
    <message>
        <source>Forced: Corvane overrides them.</source>
        <translation>Принудительно: Corvane не ждёт их.</translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation>Выбор даты</translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation>Дважды щёлкните нужную дату.</translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation>Ввод Corvane</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Введите сообщение</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Отмен&amp;а</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will not be executed.</source>
        <translation>Время отсчёта меньше трёх минут. Из соображений безопасности отсчёт не будет запущен.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 через %n секунду.</numerusform>
            <numerusform>%1 через %n секунды.</numerusform>
            <numerusform>%1 через %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Таймер</translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation>Таймер выключения</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>&amp;Расписание</translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation>Планировщик заданий</translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation>&amp;Атомные часы</translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation>Синхронизация с атомными часами</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation>Настройка программы</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>О программе Corvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Справ&amp;ка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Выйти из Corvane</translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation>Ошибка при загрузке настроек!</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation>%1 %2 в %3</translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation>Не будет выполнено: %1. Всё равно выйти?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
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
        <translation>Сообщение Corvane</translation>
    </message>
    <message>
        <source>Message!</source>
        <translation>Сообщение!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation>Закрыть сообщение</translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation>Выбор программы</translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation>Фильтр по имени или командной строке</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation>Действие выполняется по завершении этой программы:</translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation>&amp;Обзор…</translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation>Найти файл</translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation>Параметры (необязательно):</translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation>- Можно ввести и команду</translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation>- Веб-ссылки тоже поддерживаются</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Отмен&amp;а</translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation>Указанный файл не существует!</translation>
    </message>
</context>
<context>
    <name>corvane::platform::LinuxNotifier</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>corvane: unknown option &apos;%1&apos;</source>
        <translation>corvane: неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation>corvane: он начинается с U+%1, а не с «-», с которого начинаются параметры</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (пробный запуск)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation>Corvane уже запущен!</translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation>%1: не выполнено, система отклонила запрос или не поддерживает его</translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>corvane: нет графического дисплея для главного окна (DISPLAY и WAYLAND_DISPLAY не заданы)</translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation>Не удалось записать настройки! Проверьте, есть ли у вас права на запись в %1.</translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation>Не удалось прочитать настройки! %1 — не обычный файл. Corvane продолжает работу с настройками по умолчанию и оставляет его без изменений.</translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation>Не удалось прочитать настройки! Проверьте, есть ли у вас права на чтение %1. Corvane продолжает работу с настройками по умолчанию и оставляет файл без изменений.</translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation>Ошибка при создании файла настроек!</translation>
    </message>
</context>
</TS>
