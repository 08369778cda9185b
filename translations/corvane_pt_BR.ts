<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Opens the local help: this copy of Corvane was built without this address</source>
        <translation>Abre a ajuda local: esta cópia do Corvane foi compilada sem este endereço</translation>
    </message>
    <message>
        <source>Local help</source>
        <translation>Ajuda local</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Shutdown</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Tela preta</translation>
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
        <translation>Executar arquivo</translation>
    </message>
    <message>
        <source>Display Message</source>
        <translation>Exibir mensagem</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear tela</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Tela preta</translation>
    </message>
    <message>
        <source>Your computer will be automatically shutdown</source>
        <translation>O computador será desligado automaticamente</translation>
    </message>
    <message>
        <source>Your computer will automatically reboot</source>
        <translation>O computador será reiniciado automaticamente</translation>
    </message>
    <message>
        <source>You will automatically log off</source>
        <translation>Sua sessão será encerrada automaticamente</translation>
    </message>
    <message>
        <source>Black screen will be automatically activated</source>
        <translation>A tela preta será ativada automaticamente</translation>
    </message>
    <message>
        <source>Your computer will automatically hibernate</source>
        <translation>O computador hibernará automaticamente</translation>
    </message>
    <message>
        <source>Your computer will be automatically suspended</source>
        <translation>O computador será suspenso automaticamente</translation>
    </message>
    <message>
        <source>File will be automatically executed</source>
        <translation>O arquivo será executado automaticamente</translation>
    </message>
    <message>
        <source>Message will be displayed</source>
        <translation>A mensagem será exibida</translation>
    </message>
    <message>
        <source>Your screen will be automatically locked</source>
        <translation>A tela será bloqueada automaticamente</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>bloqueia</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>atrasa</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]</source>
        <comment>Translate only &quot;Usage&quot; and &quot;POWER WORD&quot;.</comment>
        <translation>Uso: corvane [--dry-run] [minimized] [autotimer] [COMANDO DE ENERGIA]</translation>
    </message>
    <message>
        <source>Ends the computer&apos;s working day at a chosen moment.</source>
        <translation>Encerra o expediente do computador no momento escolhido.</translation>
    </message>
    <message>
        <source>Power words, performed at once without opening a window (the first that matches wins):</source>
        <translation>Comandos de energia, executados na hora sem abrir nenhuma janela (vale o primeiro que corresponder):</translation>
    </message>
    <message>
        <source>Start-up words:</source>
        <translation>Comandos de inicialização:</translation>
    </message>
    <message>
        <source>start with the window minimized</source>
        <translation>iniciar com a janela minimizada</translation>
    </message>
    <message>
        <source>start the countdown with the last settings</source>
        <translation>iniciar a contagem regressiva com as últimas configurações</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>print power operations instead of performing them</source>
        <translation>mostrar as operações de energia em vez de executá-las</translation>
    </message>
    <message>
        <source>print what the running Corvane is about to do</source>
        <translation>mostrar o que o Corvane em execução está prestes a fazer</translation>
    </message>
    <message>
        <source>stop the running Corvane&apos;s countdown</source>
        <translation>parar a contagem regressiva do Corvane em execução</translation>
    </message>
    <message>
        <source>print the actions performed, refused or failed</source>
        <translation>mostrar as ações executadas, recusadas ou que falharam</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar a versão</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Incorrect time.</source>
        <translation>Hora incorreta.</translation>
    </message>
    <message>
        <source>The selected time has already passed.</source>
        <translation>O horário escolhido já passou.</translation>
    </message>
    <message>
        <source>Maximum value of minutes from now is 1000. Please use Absolute date instead.</source>
        <translation>O máximo é 1000 minutos a partir de agora. Use uma hora absoluta em vez disso.</translation>
    </message>
    <message>
        <source>when %1 ends</source>
        <comment>Shutdown when firefox ends</comment>
        <translation>quando %1 terminar</translation>
    </message>
    <message>
        <source>after %1 min idle</source>
        <comment>Shutdown after 15 min idle</comment>
        <translation>após %1 min de inatividade</translation>
    </message>
    <message>
        <source>until %1 ends</source>
        <comment>until firefox ends</comment>
        <translation>até %1 terminar</translation>
    </message>
    <message>
        <source>%1, idle time unknown</source>
        <comment>after 15 min idle, ...</comment>
        <translation>%1, tempo de inatividade desconhecido</translation>
    </message>
    <message>
        <source>%1, idle now %2</source>
        <comment>after 15 min idle, idle now 3:12</comment>
        <translation>%1, inativo há %2</translation>
    </message>
</context>
<context>
    <name>DaytimeExchange</name>
    <message>
        <source>Server has temporary blocked your IP</source>
        <translation>O servidor bloqueou temporariamente seu IP</translation>
    </message>
    <message>
        <source>Server has sent invalid data</source>
        <translation>O servidor enviou dados inválidos</translation>
    </message>
    <message>
        <source>Synchronization done!</source>
        <translation>Sincronização concluída!</translation>
    </message>
    <message>
        <source>Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did not change it. %1</source>
        <comment>%1: how far off the clock is</comment>
        <translation>Seu sistema mantém o relógio certo automaticamente (a sincronização de horário pela rede está ativada), por isso o Corvane não o alterou. %1</translation>
    </message>
    <message>
        <source>The system clock was not changed: Corvane was not allowed to set it, or the request for a password was cancelled.</source>
        <translation>O relógio do sistema não foi alterado: o Corvane não teve permissão para ajustá-lo, ou o pedido de senha foi cancelado.</translation>
    </message>
    <message>
        <source>The system clock could not be set and was left as it was.</source>
        <translation>Não foi possível ajustar o relógio do sistema, e ele ficou como estava.</translation>
    </message>
    <message>
        <source>Unable to get time from the selected server</source>
        <translation>Não foi possível obter o horário do servidor selecionado</translation>
    </message>
</context>
<context>
    <name>DaytimeReply</name>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a duration</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Your clock agrees with the time server to the second.</source>
        <translation>Seu relógio coincide, ao segundo, com o servidor de horário.</translation>
    </message>
    <message>
        <source>Your clock is %1 ahead of the time server.</source>
        <translation>Seu relógio está %1 adiantado em relação ao servidor de horário.</translation>
    </message>
    <message>
        <source>Your clock is %1 behind the time server.</source>
        <translation>Seu relógio está %1 atrasado em relação ao servidor de horário.</translation>
    </message>
    <message>
        <source>%1

Time server: %2
Your clock: %3

Set your clock to the time server&apos;s time?</source>
        <comment>%1: how far off the clock is</comment>
        <translation>%1

Servidor de horário: %2
Seu relógio: %3

Ajustar seu relógio para o horário do servidor?</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Ajuda do Corvane</translation>
    </message>
    <message>
        <source>The help pages are missing: %1 was not found. Reinstalling Corvane brings them back.</source>
        <translation>As páginas de ajuda estão faltando: %1 não foi encontrado. Reinstalar o Corvane as restaura.</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
    </message>
</context>
<context>
    <name>PerformAction</name>
    <message>
        <source>No file selected!</source>
        <translation>Nenhum arquivo selecionado!</translation>
    </message>
    <message>
        <source>There is no program associated with the file: %1</source>
        <translation>Não há nenhum programa associado ao arquivo: %1</translation>
    </message>
    <message>
        <source>File which should be executed now does not exist!</source>
        <translation>O arquivo que deveria ser executado agora não existe!</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Não foi possível iniciar o programa: %1</translation>
    </message>
    <message>
        <source>The file is not executable. To let it run, make it executable with chmod +x or in its Properties: %1</source>
        <translation>O arquivo não é executável. Para que ele possa ser executado, torne-o executável com chmod +x ou em suas Propriedades: %1</translation>
    </message>
    <message>
        <source>This is a folder, and no program is set up to open folders: %1</source>
        <translation>Isto é uma pasta, e nenhum programa está configurado para abrir pastas: %1</translation>
    </message>
    <message>
        <source>The program that opens this file could not be started: %1</source>
        <translation>Não foi possível iniciar o programa que abre este arquivo: %1</translation>
    </message>
    <message>
        <source>%1, the program that opens this file, could not be started: %2</source>
        <translation>Não foi possível iniciar %1, o programa que abre este arquivo: %2</translation>
    </message>
    <message>
        <source>A double quote in the command is not closed: %1</source>
        <translation>Há aspas duplas não fechadas no comando: %1</translation>
    </message>
    <message>
        <source>Commands run without a shell, so %1 means nothing in them. Put it in double quotes to pass it on as it is, or put the command in a script: %2</source>
        <translation>Os comandos são executados sem shell, então %1 não significa nada neles. Coloque-o entre aspas duplas para passá-lo como está, ou coloque o comando em um script: %2</translation>
    </message>
    <message>
        <source>It is held back by %1.</source>
        <translation>Está sendo impedido por %1.</translation>
    </message>
    <message>
        <source>Your system refused the request or doesn&apos;t support it.</source>
        <translation>Seu sistema recusou a solicitação ou não oferece suporte a ela.</translation>
    </message>
    <message>
        <source>Shutdown has failed. %1</source>
        <translation>Falha ao desligar. %1</translation>
    </message>
    <message>
        <source>Reboot has failed. %1</source>
        <translation>Falha ao reiniciar. %1</translation>
    </message>
    <message>
        <source>Log off has failed. %1</source>
        <translation>Falha ao encerrar a sessão. %1</translation>
    </message>
    <message>
        <source>Hibernate has failed. %1</source>
        <translation>Falha ao hibernar. %1</translation>
    </message>
    <message>
        <source>Your system doesn&apos;t support this feature.</source>
        <translation>Seu sistema não oferece suporte a este recurso.</translation>
    </message>
    <message>
        <source>Suspend has failed. %1</source>
        <translation>Falha ao suspender. %1</translation>
    </message>
    <message>
        <source>Lock Screen has failed. Your system doesn&apos;t support this feature.</source>
        <translation>Falha ao bloquear a tela. Seu sistema não oferece suporte a este recurso.</translation>
    </message>
    <message>
        <source>Waiting %1 seconds!</source>
        <translation>Aguardando %1 segundos!</translation>
    </message>
</context>
<context>
    <name>Queries</name>
    <message>
        <source>no Corvane runs for this user (or it did not answer)</source>
        <translation>nenhum Corvane em execução para este usuário (ou ele não respondeu)</translation>
    </message>
    <message>
        <source>nothing pending</source>
        <translation>nada pendente</translation>
    </message>
    <message>
        <source>no countdown runs</source>
        <translation>nenhuma contagem regressiva em andamento</translation>
    </message>
    <message>
        <source>countdown stopped</source>
        <translation>contagem regressiva interrompida</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file there cannot be read, so it is left as it is</source>
        <translation>o arquivo existente não pode ser lido, então é deixado como está</translation>
    </message>
    <message>
        <source>the list holds more than %1 tasks</source>
        <translation>a lista contém mais de %1 tarefas</translation>
    </message>
    <message>
        <source>Unable to read the task list! %1 is not a regular file. Corvane leaves it as it is and starts with an empty list.</source>
        <translation>Não foi possível ler a lista de tarefas! %1 não é um arquivo comum. O Corvane o deixa como está e começa com uma lista vazia.</translation>
    </message>
    <message>
        <source>Unable to read the task list! Please check if you have got read permissions to %1. Corvane leaves the file as it is and starts with an empty list.</source>
        <translation>Não foi possível ler a lista de tarefas! Verifique se você tem permissão de leitura em %1. O Corvane deixa o arquivo como está e começa com uma lista vazia.</translation>
    </message>
</context>
<context>
    <name>ScheduleSection</name>
    <message>
        <source>The task list names actions Corvane does not know: &quot;%1&quot;. Those tasks stay in the list as they are written and are never performed; edit them to choose an action.</source>
        <translation>A lista de tarefas cita ações que o Corvane não conhece: “%1”. Essas tarefas ficam na lista como estão escritas e nunca são executadas; edite-as para escolher uma ação.</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Specified days</source>
        <translation>Dias específicos</translation>
    </message>
</context>
<context>
    <name>TimeServers</name>
    <message>
        <source>File timeservers.txt do not exists! Please reinstall Corvane or re-create this file.</source>
        <translation>O arquivo timeservers.txt não existe! Reinstale o Corvane ou crie este arquivo novamente.</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>%1: %2 in %3</source>
        <comment>Corvane: Shutdown in 0:04:59</comment>
        <translation>%1: %2 em %3</translation>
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
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>In 1 minute</source>
        <translation>Em 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes</source>
        <translation>
            <numerusform>Em %n minuto</numerusform>
            <numerusform>Em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, from the countdown.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, pela contagem regressiva.</translation>
    </message>
    <message>
        <source>%1, from task %2.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, pela tarefa %2.</translation>
    </message>
    <message>
        <source>%1, from the task &quot;%2&quot;.</source>
        <comment>%1: In 5 minutes</comment>
        <translation>%1, pela tarefa “%2”.</translation>
    </message>
</context>
<context>
    <name>corvane::AboutSection</name>
    <message>
        <source>About Corvane</source>
        <translation>Sobre o Corvane</translation>
    </message>
    <message>
        <source>Tervolin on the web</source>
        <translation>Tervolin na web</translation>
    </message>
    <message>
        <source> Online  &gt;&gt;</source>
        <translation> Online  &gt;&gt;</translation>
    </message>
    <message>
        <source>Corvane product page</source>
        <translation>Página do produto Corvane</translation>
    </message>
    <message>
        <source>Free Technical support</source>
        <translation>Suporte técnico gratuito</translation>
    </message>
    <message>
        <source>Email contact</source>
        <translation>Contato por e-mail</translation>
    </message>
    <message>
        <source>Other Tervolin software</source>
        <translation>Outros programas da Tervolin</translation>
    </message>
    <message>
        <source>Tervolin Homepage:</source>
        <translation>Página da Tervolin:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Corvane developers.</source>
        <translation>Copyright © 2026 os desenvolvedores do Corvane.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Licenciado sob a GNU GPL, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>Please contact us if you will have any questions.</source>
        <translation>Entre em contato conosco se tiver alguma dúvida.</translation>
    </message>
</context>
<context>
    <name>corvane::AtomicClockSection</name>
    <message>
        <source>Atomic Clock Synchronization</source>
        <translation>Sincronização com relógio atômico</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Relógio atômico</translation>
    </message>
    <message>
        <source>Synchronize your time with atomic clock online</source>
        <translation>Sincronize seu horário com um relógio atômico online</translation>
    </message>
    <message>
        <source>Server Select</source>
        <translation>Seleção de servidor</translation>
    </message>
    <message>
        <source>Please select server to get time from (default server should work):</source>
        <translation>Selecione o servidor do qual obter o horário (o padrão deve funcionar):</translation>
    </message>
    <message>
        <source>Select the server to get time from</source>
        <translation>Selecionar o servidor do qual obter o horário</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Sincronizar</translation>
    </message>
    <message>
        <source>Synchronize your system clock with atomic clock online</source>
        <translation>Sincronizar o relógio do sistema com um relógio atômico online</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde…</translation>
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
        <translation>Data local:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Old Local Time was:</source>
        <translation>Hora local anterior:</translation>
    </message>
    <message>
        <source>Old Local Date was:</source>
        <translation>Data local anterior:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Note: You must be online to use this feature!</source>
        <translation>Observação: você precisa estar online para usar este recurso!</translation>
    </message>
    <message>
        <source>Note: If you are using firewall you must allow Corvane to connect.</source>
        <translation>Observação: se você usa um firewall, deve permitir que o Corvane se conecte.</translation>
    </message>
</context>
<context>
    <name>corvane::DaytimeExchange</name>
    <message>
        <source>Please try again later, server is too busy.</source>
        <translation>Tente novamente mais tarde, o servidor está muito ocupado.</translation>
    </message>
    <message>
        <source>Unable to synchronize. You are probably offline</source>
        <translation>Não foi possível sincronizar. Provavelmente você está offline</translation>
    </message>
    <message>
        <source>Corvane Atomic Clock</source>
        <translation>Relógio atômico do Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsSection</name>
    <message>
        <source>Corvane will be minimized to system tray</source>
        <translation>O Corvane será minimizado para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Inicialização</translation>
    </message>
    <message>
        <source>&amp;Minimizing</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Desligamento</translation>
    </message>
    <message>
        <source>&amp;Scheduling</source>
        <translation>A&amp;gendamento</translation>
    </message>
    <message>
        <source>System Startup Configuration</source>
        <translation>Configuração da inicialização do sistema</translation>
    </message>
    <message>
        <source>Minimizing Configuration</source>
        <translation>Configuração da minimização</translation>
    </message>
    <message>
        <source>Shutdown Configuration</source>
        <translation>Configuração do desligamento</translation>
    </message>
    <message>
        <source>Scheduling Configuration</source>
        <translation>Configuração do agendamento</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Corvane Startup Configuration</source>
        <translation>Inicialização do Corvane</translation>
    </message>
    <message>
        <source>&amp;Run Corvane On System Startup</source>
        <translation>Executar o Corvane na &amp;inicialização do sistema</translation>
    </message>
    <message>
        <source>Corvane will be launched after Windows start</source>
        <translation>O Corvane será aberto ao iniciar a sessão</translation>
    </message>
    <message>
        <source>R&amp;un Corvane Minimized</source>
        <translation>Executar o Corvane &amp;minimizado</translation>
    </message>
    <message>
        <source>Corvane will be launched minimized</source>
        <translation>O Corvane será aberto minimizado</translation>
    </message>
    <message>
        <source>Start Countdown &amp;Automatically After Startup</source>
        <translation>Iniciar a contagem regressiva &amp;automaticamente ao abrir</translation>
    </message>
    <message>
        <source>The timer countdown will be started automatically</source>
        <translation>A contagem regressiva do temporizador será iniciada automaticamente</translation>
    </message>
    <message>
        <source>Do Not Display &amp;Notice Message On Startup</source>
        <translation>&amp;Não exibir o aviso ao iniciar</translation>
    </message>
    <message>
        <source>The notice mssage about started countdown won&apos;t be displayed</source>
        <translation>O aviso de contagem regressiva iniciada não será exibido</translation>
    </message>
    <message>
        <source>Note: the countdown started automatically is the one set up in the Timer section; scheduled tasks run whether or not it is started.</source>
        <translation>Observação: a contagem regressiva iniciada automaticamente é a configurada na seção “Temporizador”; as tarefas agendadas são executadas independentemente dela.</translation>
    </message>
    <message>
        <source>Minimizing</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Corvane Minimizing Configuration</source>
        <translation>Minimização do Corvane</translation>
    </message>
    <message>
        <source>&amp;Minimize Corvane To Taskbar</source>
        <translation>Minimizar o Corvane para a &amp;barra de tarefas</translation>
    </message>
    <message>
        <source>Corvane will be minimized normally</source>
        <translation>O Corvane será minimizado normalmente</translation>
    </message>
    <message>
        <source>M&amp;inimize Corvane To Systemtray</source>
        <translation>Minimizar o Corvane para a bandeja do &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Close Button and Escape Minimize Corvane</source>
        <translation>O botão &amp;Fechar e Esc minimizam o Corvane</translation>
    </message>
    <message>
        <source>Close [X] button and Escape will minimize Corvane instead of closing it</source>
        <translation>O botão Fechar [X] e Esc minimizarão o Corvane em vez de fechá-lo</translation>
    </message>
    <message>
        <source>(Normal minimalization)</source>
        <translation>(Minimização normal)</translation>
    </message>
    <message>
        <source>(Small icon upon system clock)</source>
        <translation>(Ícone pequeno ao lado do relógio)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Desligamento</translation>
    </message>
    <message>
        <source>Corvane Shutdown Configuration</source>
        <translation>Desligamento do Corvane</translation>
    </message>
    <message>
        <source>Always &amp;Force Shutdown</source>
        <translation>Sempre &amp;forçar o desligamento</translation>
    </message>
    <message>
        <source>Windows will kill all unresponding tasks while performing shudown and reboot </source>
        <translation>Ao desligar e reiniciar, todos os programas que não respondem serão encerrados </translation>
    </message>
    <message>
        <source>&amp;Launch Program Before Shutdown/Reboot/Log off</source>
        <translation>&amp;Executar um programa antes de desligar/reiniciar/encerrar sessão</translation>
    </message>
    <message>
        <source>Selected program will be automatically launched before doing shutdown, reboot or log off and Corvane will wait selected period of time</source>
        <translation>O programa escolhido será executado automaticamente antes de desligar, reiniciar ou encerrar a sessão, e o Corvane aguardará o tempo escolhido</translation>
    </message>
    <message>
        <source>S&amp;elect Program</source>
        <translation>Escolher p&amp;rograma</translation>
    </message>
    <message>
        <source>Select the program to launch before shutdown</source>
        <translation>Escolher o programa a executar antes de desligar</translation>
    </message>
    <message>
        <source>Display Shutdown &amp;Confirmation Window With Timeout</source>
        <translation>Exibir janela de &amp;confirmação com tempo limite</translation>
    </message>
    <message>
        <source>Shudown confirmation window with specified timeout will be displayed before performing shutdown</source>
        <translation>Antes de desligar, será exibida uma janela de confirmação com o tempo limite indicado</translation>
    </message>
    <message>
        <source>Timeout of the confirmation window</source>
        <translation>Tempo limite da janela de confirmação</translation>
    </message>
    <message>
        <source>(Unresponsive tasks will end automatically)</source>
        <translation>(Programas que não respondem serão encerrados)</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Aguardar</translation>
    </message>
    <message>
        <source>seconds after start</source>
        <translation>segundos após o início</translation>
    </message>
    <message>
        <source>Confirmation Window Timeout (in seconds):</source>
        <translation>Tempo limite da janela de confirmação (segundos):</translation>
    </message>
    <message>
        <source>(Select 0 to turn off the timeout)</source>
        <translation>(0 desativa o tempo limite)</translation>
    </message>
    <message>
        <source>Warn before the action</source>
        <translation>Avisar antes da ação</translation>
    </message>
    <message>
        <source>A desktop notification comes before a shutdown, reboot, log off, hibernation or suspension of the countdown or a task</source>
        <translation>Uma notificação aparece antes de a contagem regressiva ou uma tarefa desligar, reiniciar, encerrar a sessão, hibernar ou suspender o computador</translation>
    </message>
    <message>
        <source>Minutes before the action, separated by commas</source>
        <translation>Minutos antes da ação, separados por vírgulas</translation>
    </message>
    <message>
        <source>minutes before</source>
        <translation>minutos antes</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Corvane Scheduling Configuration</source>
        <translation>Agendamento do Corvane</translation>
    </message>
    <message>
        <source>Ena&amp;ble Scheduling</source>
        <translation>&amp;Ativar o agendamento</translation>
    </message>
    <message>
        <source>Enable or disable the scheduling completly</source>
        <translation>Ativar ou desativar o agendamento por completo</translation>
    </message>
    <message>
        <source>Maximal delay:</source>
        <translation>Atraso máximo:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, and you have maximal delay 5 seconds, action will still be performed. Three seconds are recommended.</source>
        <translation>Se você agendar uma tarefa para as 17:00:00 e o computador travar nesse momento por 5 segundos, com um atraso máximo de 5 segundos a ação ainda será executada. São recomendados três segundos.</translation>
    </message>
    <message>
        <source>This desktop offers no system tray: Corvane minimizes to the taskbar instead</source>
        <translation>Este ambiente de desktop não oferece bandeja do sistema: o Corvane é minimizado para a barra de tarefas</translation>
    </message>
</context>
<context>
    <name>corvane::ScheduleSection</name>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Schedule various tasks with ease</source>
        <translation>Agende tarefas facilmente</translation>
    </message>
    <message>
        <source>A&amp;dd New</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Schedule new task</source>
        <translation>Agendar uma nova tarefa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit selected task</source>
        <translation>Editar a tarefa selecionada</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove selected task</source>
        <translation>Remover a tarefa selecionada</translation>
    </message>
    <message>
        <source>Rem&amp;ove All</source>
        <translation>Remover &amp;todas</translation>
    </message>
    <message>
        <source>Remove all tasks</source>
        <translation>Remover todas as tarefas</translation>
    </message>
    <message>
        <source>Checked items are active.</source>
        <translation>Os itens marcados estão ativos.</translation>
    </message>
    <message>
        <source>Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane ends, but the next start will find them as they were last saved.</source>
        <translation>Não foi possível salvar a lista de tarefas em %1: %2. As tarefas ficam como são exibidas até o Corvane ser fechado, mas na próxima inicialização elas estarão como foram salvas pela última vez.</translation>
    </message>
    <message>
        <source>The list is empty! Would you like to schedule a new task?</source>
        <translation>A lista está vazia! Deseja agendar uma nova tarefa?</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>A lista está vazia!</translation>
    </message>
    <message>
        <source>Are you sure want to remove selected item?</source>
        <translation>Tem certeza de que deseja remover o item selecionado?</translation>
    </message>
    <message>
        <source>Are you sure want to remove all items from the list?</source>
        <translation>Tem certeza de que deseja remover todos os itens da lista?</translation>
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
        <translation>Menu do &amp;Corvane</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>corvane::TaskList</name>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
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
        <translation>Atual</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Hora atual:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Data atual:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Action to perform</source>
        <translation>Ação a executar</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Configurar a ação</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Use Absolute Time</source>
        <translation>Usar hora a&amp;bsoluta</translation>
    </message>
    <message>
        <source>Use absolute time (eg. 12:00:00)</source>
        <translation>Usar uma hora absoluta (ex.: 12:00:00)</translation>
    </message>
    <message>
        <source>&amp;Display Black Screen</source>
        <translation>Exibir tela &amp;preta</translation>
    </message>
    <message>
        <source>The black screen will be displayed after start of the countdown</source>
        <translation>A tela preta será exibida após o início da contagem regressiva</translation>
    </message>
    <message>
        <source>Decrease Sound &amp;Volume Slowly</source>
        <translation>Diminuir o &amp;volume aos poucos</translation>
    </message>
    <message>
        <source>The system sound volume will be slowly reduced during countdown</source>
        <translation>O volume do sistema será diminuído aos poucos durante a contagem regressiva</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>Volume won&apos;t be reduced below this limit</source>
        <translation>O volume não será reduzido abaixo deste limite</translation>
    </message>
    <message>
        <source>Action Time</source>
        <translation>Hora da ação</translation>
    </message>
    <message>
        <source>Minutes from now:</source>
        <translation>Minutos a partir de agora:</translation>
    </message>
    <message>
        <source>How many minutes to wait before performing action</source>
        <translation>Quantos minutos aguardar antes de executar a ação</translation>
    </message>
    <message>
        <source>Action time:</source>
        <translation>Hora da ação:</translation>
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
        <translation>&amp;Agora</translation>
    </message>
    <message>
        <source>Set the current time</source>
        <translation>Usar a hora atual</translation>
    </message>
    <message>
        <source>&amp;Pick Date</source>
        <translation>Escolher &amp;data</translation>
    </message>
    <message>
        <source>Pick the date of the action</source>
        <translation>Escolher a data da ação</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start / Stop the countdown</source>
        <translation>Iniciar / parar a contagem regressiva</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Número incorreto</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Ativada</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Digite sua mensagem</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no program chosen</comment>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Gatilho</translation>
    </message>
    <message>
        <source>At a time</source>
        <translation>Em um horário</translation>
    </message>
    <message>
        <source>When a program ends</source>
        <translation>Quando um programa terminar</translation>
    </message>
    <message>
        <source>After inactivity</source>
        <translation>Após inatividade</translation>
    </message>
    <message>
        <source>What the action waits for</source>
        <translation>O que a ação aguarda</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Escolher…</translation>
    </message>
    <message>
        <source>Choose the program whose end starts the action</source>
        <translation>Escolher o programa cujo término inicia a ação</translation>
    </message>
    <message>
        <source>Then wait (minutes):</source>
        <translation>Depois aguardar (min):</translation>
    </message>
    <message>
        <source>How many minutes to wait after the program has ended</source>
        <translation>Quantos minutos aguardar após o término do programa</translation>
    </message>
    <message>
        <source>Once it has ended, it is not remembered at the next start.</source>
        <translation>Depois de terminado, não é lembrado na próxima inicialização.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>Minutes without input:</source>
        <translation>Minutos sem atividade:</translation>
    </message>
    <message>
        <source>How many minutes nobody may touch the keyboard or mouse</source>
        <translation>Por quantos minutos ninguém deve tocar no teclado ou no mouse</translation>
    </message>
    <message>
        <source>A key pressed or the mouse moved starts the wait again.</source>
        <translation>Pressionar uma tecla ou mover o mouse reinicia a espera.</translation>
    </message>
    <message>
        <source>The action follows once nobody has touched the keyboard or mouse for the minutes given</source>
        <translation>A ação ocorre quando ninguém toca no teclado ou no mouse pelos minutos indicados</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle (GNOME, KDE or an X11 desktop does)</source>
        <translation>Este ambiente de desktop não informa há quanto tempo está inativo (GNOME, KDE ou um ambiente X11 informam)</translation>
    </message>
    <message>
        <source>Please choose the program to wait for.</source>
        <translation>Escolha o programa a aguardar.</translation>
    </message>
    <message>
        <source>The minutes to wait after the program must be a whole number from 0 to 1000.</source>
        <translation>Os minutos de espera após o programa devem ser um número inteiro de 0 a 1000.</translation>
    </message>
    <message>
        <source>Corvane cannot watch %1: %2</source>
        <translation>O Corvane não pode monitorar %1: %2</translation>
    </message>
    <message>
        <source>The idle minutes must be a whole number from 1 to 1440.</source>
        <translation>Os minutos de inatividade devem ser um número inteiro de 1 a 1440.</translation>
    </message>
    <message>
        <source>This desktop does not tell how long it has been idle.</source>
        <translation>Este ambiente de desktop não informa há quanto tempo está inativo.</translation>
    </message>
</context>
<context>
    <name>corvane::frmAddTask</name>
    <message>
        <source>Enter your comment for this task here</source>
        <translation>Digite aqui seu comentário para esta tarefa</translation>
    </message>
    <message>
        <source>Please enter your comment for this task here</source>
        <translation>Digite aqui um comentário para esta tarefa</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Tarefa agendada</translation>
    </message>
    <message>
        <source>How often?</source>
        <translation>Com que frequência?</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>Uma &amp;vez</translation>
    </message>
    <message>
        <source>The task will be performed only once and then removed</source>
        <translation>A tarefa será executada só uma vez e depois removida</translation>
    </message>
    <message>
        <source>&amp;Every day</source>
        <translation>&amp;Todos os dias</translation>
    </message>
    <message>
        <source>The task will be performed every day</source>
        <translation>A tarefa será executada todos os dias</translation>
    </message>
    <message>
        <source>&amp;Specified days</source>
        <translation>&amp;Dias específicos</translation>
    </message>
    <message>
        <source>The task will be performed only at specified days</source>
        <translation>A tarefa será executada apenas nos dias especificados</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>Se&amp;gunda-feira</translation>
    </message>
    <message>
        <source>Perform at Monday</source>
        <translation>Executar às segundas-feiras</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>Te&amp;rça-feira</translation>
    </message>
    <message>
        <source>Perform at Tuesday</source>
        <translation>Executar às terças-feiras</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>&amp;Quarta-feira</translation>
    </message>
    <message>
        <source>Perform at Wednesday</source>
        <translation>Executar às quartas-feiras</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>Qui&amp;nta-feira</translation>
    </message>
    <message>
        <source>Perform at Thursday</source>
        <translation>Executar às quintas-feiras</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Se&amp;xta-feira</translation>
    </message>
    <message>
        <source>Perform at Friday</source>
        <translation>Executar às sextas-feiras</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Sá&amp;bado</translation>
    </message>
    <message>
        <source>Perform at Saturday</source>
        <translation>Executar aos sábados</translation>
    </message>
    <message>
        <source>Su&amp;nday</source>
        <translation>Dom&amp;ingo</translation>
    </message>
    <message>
        <source>Perform at Sunday</source>
        <translation>Executar aos domingos</translation>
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
        <translation>Data em que a tarefa é executada</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>Use today date</source>
        <translation>Usar a data de hoje</translation>
    </message>
    <message>
        <source>&amp;Select Date</source>
        <translation>E&amp;scolher data</translation>
    </message>
    <message>
        <source>Select custom date</source>
        <translation>Escolher outra data</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>Co&amp;mentário</translation>
    </message>
    <message>
        <source>Your task comment. Used only to show in Scheduling manager</source>
        <translation>O comentário da tarefa. Exibido apenas na lista de tarefas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>The action to perform</source>
        <translation>A ação a executar</translation>
    </message>
    <message>
        <source>Configure action</source>
        <translation>Configurar a ação</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>Hora at&amp;ual</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Usar a hora atual</translation>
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
        <translation>Data e hora atuais</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Hora atual:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Data atual:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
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
        <translation>não se aplica</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Digite sua mensagem</translation>
    </message>
    <message>
        <source>Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a task before you add a new one.</source>
        <translation>Aviso: a lista já contém %1 tarefas, o máximo que o Corvane pode guardar. Remova uma tarefa antes de adicionar uma nova.</translation>
    </message>
    <message>
        <source>Warning: According the date and time you&apos;ve specified, the task will never be performed. Continue?</source>
        <translation>Aviso: com a data e a hora especificadas, a tarefa nunca será executada. Continuar?</translation>
    </message>
    <message>
        <source>Warning: You did not selected any day, this task will never be performed!</source>
        <translation>Aviso: você não selecionou nenhum dia, esta tarefa nunca será executada!</translation>
    </message>
</context>
<context>
    <name>corvane::frmConfirm</name>
    <message>
        <source>Shutting down...</source>
        <translation>Desligando…</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Aviso!</translation>
    </message>
    <message>
        <source>&amp;DO IT NOW</source>
        <translation>&amp;EXECUTAR AGORA</translation>
    </message>
    <message>
        <source>Perform the action</source>
        <translation>Executar a ação</translation>
    </message>
    <message>
        <source>C&amp;ANCEL</source>
        <translation>&amp;CANCELAR</translation>
    </message>
    <message>
        <source>Cancel the action</source>
        <translation>Cancelar a ação</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 em %n segundo.</numerusform>
            <numerusform>%1 em %n segundos.</numerusform>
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
        <translation>Forçado: o Corvane os ignora.</translation>
    </message>
</context>
<context>
    <name>corvane::frmGetDate</name>
    <message>
        <source>Select Date</source>
        <translation>Escolher data</translation>
    </message>
    <message>
        <source>Double click the date that you want.</source>
        <translation>Clique duas vezes na data desejada.</translation>
    </message>
</context>
<context>
    <name>corvane::frmInput</name>
    <message>
        <source>Corvane Input</source>
        <translation>Entrada do Corvane</translation>
    </message>
    <message>
        <source>Please enter your message</source>
        <translation>Digite sua mensagem</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>A contagem regressiva é menor que três minutos. Por motivos de segurança, ela não será executada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n seconds.</source>
        <comment>%1: the action&apos;s notice</comment>
        <translation>
            <numerusform>%1 em %n segundo.</numerusform>
            <numerusform>%1 em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Temporizador</translation>
    </message>
    <message>
        <source>The shutdown timer</source>
        <translation>O temporizador de desligamento</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>A&amp;gendamento</translation>
    </message>
    <message>
        <source>Task scheduler</source>
        <translation>Agendador de tarefas</translation>
    </message>
    <message>
        <source>A&amp;tomic Clock</source>
        <translation>Relógio &amp;atômico</translation>
    </message>
    <message>
        <source>Atomic clock synchronization</source>
        <translation>Sincronização com relógio atômico</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Program configuration</source>
        <translation>Configuração do programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Sobre o Corvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Sair do Corvane</translation>
    </message>
    <message>
        <source>Error while loading settings!</source>
        <translation>Erro ao carregar as configurações!</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Shutdown at 17:00:00</comment>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <comment>Shutdown on 24.12.2026 at 17:00:00</comment>
        <translation>%1 em %2 às %3</translation>
    </message>
    <message>
        <source>%1 will not happen. Quit anyway?</source>
        <translation>%1 não acontecerá. Sair mesmo assim?</translation>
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
        <translation>Mensagem do Corvane</translation>
    </message>
    <message>
        <source>Message!</source>
        <translation>Mensagem!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close the message</source>
        <translation>Fechar a mensagem</translation>
    </message>
</context>
<context>
    <name>corvane::frmPickProgram</name>
    <message>
        <source>Choose a Program</source>
        <translation>Escolher um programa</translation>
    </message>
    <message>
        <source>Filter by name or command line</source>
        <translation>Filtrar por nome ou linha de comando</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Linha de comando</translation>
    </message>
    <message>
        <source>The action follows when this program ends:</source>
        <translation>A ação ocorrerá quando este programa terminar:</translation>
    </message>
</context>
<context>
    <name>corvane::frmSelectFile</name>
    <message>
        <source>File Selection</source>
        <translation>Seleção de arquivo</translation>
    </message>
    <message>
        <source>Please select a file</source>
        <translation>Selecione um arquivo</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>&amp;Browse..</source>
        <translation>&amp;Procurar…</translation>
    </message>
    <message>
        <source>Browse for file</source>
        <translation>Procurar um arquivo</translation>
    </message>
    <message>
        <source>Parameters (optional):</source>
        <translation>Parâmetros (opcional):</translation>
    </message>
    <message>
        <source>- You can enter shell commands as well</source>
        <translation>- Você também pode digitar comandos do shell</translation>
    </message>
    <message>
        <source>- Web links are supported too</source>
        <translation>- Links da web também são aceitos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Specified file does not exist!</source>
        <translation>O arquivo especificado não existe!</translation>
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
        <translation>corvane: opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>corvane: it begins with U+%1, not with the &apos;-&apos; that options begin with</source>
        <translation>corvane: começa com U+%1, não com o “-” com que as opções começam</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (simulação)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Corvane is already running!</source>
        <translation>O Corvane já está em execução!</translation>
    </message>
    <message>
        <source>%1 failed: the system refused the request or does not support it</source>
        <translation>%1 falhou: o sistema recusou a solicitação ou não oferece suporte a ela</translation>
    </message>
    <message>
        <source>corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>corvane: não há tela gráfica para exibir a janela principal (DISPLAY e WAYLAND_DISPLAY não estão definidas)</translation>
    </message>
</context>
<context>
    <name>modSettings</name>
    <message>
        <source>Unable to write settings! Please check if you have got write permissions to %1.</source>
        <translation>Não foi possível gravar as configurações! Verifique se você tem permissão de escrita em %1.</translation>
    </message>
    <message>
        <source>Unable to read settings! %1 is not a regular file. Corvane goes on with its default settings and leaves it as it is.</source>
        <translation>Não foi possível ler as configurações! %1 não é um arquivo comum. O Corvane continua com as configurações padrão e o deixa como está.</translation>
    </message>
    <message>
        <source>Unable to read settings! Please check if you have got read permissions to %1. Corvane goes on with its default settings and leaves the file as it is.</source>
        <translation>Não foi possível ler as configurações! Verifique se você tem permissão de leitura em %1. O Corvane continua com as configurações padrão e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>Error while creating settings file!</source>
        <translation>Erro ao criar o arquivo de configurações!</translation>
    </message>
</context>
</TS>
