<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CheckOutput</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation>Compr. (cm)</translation>
    </message>
    <message>
        <source>Table force</source>
        <translation>Esforço tabela</translation>
    </message>
    <message>
        <source>Strands</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>Statics force</source>
        <translation>Esforço estática</translation>
    </message>
    <message>
        <source> sign</source>
        <translation> sinal</translation>
    </message>
    <message>
        <source>Strand total: table %1, check %2</source>
        <translation>Total de fios de macarrão: tabela %1, verificação %2</translation>
    </message>
    <message>
        <source>Total weight (g): table %1, check %2</source>
        <translation>Peso Total (g): tabela %1, verificação %2</translation>
    </message>
    <message>
        <source>Failure load (kg), built with the table's strands: table %1, check %2</source>
        <translation>Carga de ruptura (kg), construída com os fios da tabela: tabela %1, verificação %2</translation>
    </message>
    <message>
        <source>Failure load (kg), built with the published rule's strands: %1</source>
        <translation>Carga de ruptura (kg), construída com os fios da regra publicada: %1</translation>
    </message>
    <message>
        <source>The published rule's strands are sized for the load times a safety factor of %1.</source>
        <translation>Os fios da regra publicada estão dimensionados para a carga vezes um fator de segurança de %1.</translation>
    </message>
    <message>
        <source>The load acts upwards; every failure load is a load upwards.</source>
        <translation>A carga atua para cima; toda carga de ruptura é uma carga para cima.</translation>
    </message>
    <message>
        <source>*: the strand counts differ; sign: statics and the table disagree on tension or compression.
Check: forces by statics on the real geometry, compression sized with each member's own length
instead of %1 cm.
</source>
        <translation>*: as contagens de fios diferem; sinal: a estática e a tabela discordam sobre tração ou compressão.
Verificação: esforços pela estática na geometria real, compressão dimensionada com o comprimento
de cada barra em vez de %1 cm.
</translation>
    </message>
</context>
<context>
    <name>CommandIo</name>
    <message>
        <source>Try 'trelicas-calc --help'.</source>
        <translation>Experimente 'trelicas-calc --help'.</translation>
    </message>
</context>
<context>
    <name>OptimizeCommand</name>
    <message>
        <source>%1 must be above 0, not '%2'</source>
        <translation>%1 deve ser maior que 0, não '%2'</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: não pode ser lido</translation>
    </message>
    <message>
        <source>--fixed names the unknown node '%1'</source>
        <translation>--fixed cita o nó desconhecido '%1'</translation>
    </message>
    <message>
        <source>Interrupted: the lightest shape found so far is given</source>
        <translation>Interrompido: a forma mais leve encontrada até agora é a dada</translation>
    </message>
</context>
<context>
    <name>OptimizeOutput</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Strands sized for %1 kg x %2 = %3 kg; nodes moved at most %4 cm in x and in y, keeping the left-right symmetry</source>
        <translation>Fios dimensionados para %1 kg x %2 = %3 kg; nós movidos no máximo %4 cm em x e em y, mantendo a simetria entre esquerda e direita</translation>
    </message>
    <message>
        <source>Strands sized for %1 kg x %2 = %3 kg; nodes moved at most %4 cm in x and in y</source>
        <translation>Fios dimensionados para %1 kg x %2 = %3 kg; nós movidos no máximo %4 cm em x e em y</translation>
    </message>
    <message>
        <source>Stopped: the lightest shape found so far</source>
        <translation>Interrompido: a forma mais leve encontrada até agora</translation>
    </message>
    <message>
        <source>before</source>
        <translation>antes</translation>
    </message>
    <message>
        <source>after</source>
        <translation>depois</translation>
    </message>
    <message>
        <source>Strands</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>Spaghetti (cm)</source>
        <translation>Macarrão (cm)</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>Peso (g)</translation>
    </message>
    <message>
        <source>Failure load (kg)</source>
        <translation>Carga de ruptura (kg)</translation>
    </message>
    <message>
        <source>Saving: %1 cm of spaghetti (%2 %), %3 strands</source>
        <translation>Economia: %1 cm de macarrão (%2 %), %3 fios</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation>Compr. (cm)</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nó</translation>
    </message>
    <message>
        <source>x (cm)</source>
        <translation>x (cm)</translation>
    </message>
    <message>
        <source>y (cm)</source>
        <translation>y (cm)</translation>
    </message>
    <message>
        <source>new x</source>
        <translation>novo x</translation>
    </message>
    <message>
        <source>new y</source>
        <translation>novo y</translation>
    </message>
    <message>
        <source>moved (cm)</source>
        <translation>movido (cm)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Truss model: %1 (0 for none checked).</source>
        <translation>Modelo de treliça: %1 (0 para nenhum marcado).</translation>
    </message>
    <message>
        <source>Load at mid-span in kg, as typed.</source>
        <translation>Carga no meio do vão em kg, como digitada.</translation>
    </message>
    <message>
        <source>Steel-bar weight in g (default 100).</source>
        <translation>Peso da barra de aço em g (padrão 100).</translation>
    </message>
    <message>
        <source>PVC weight in g (default 50).</source>
        <translation>Peso do PVC em g (padrão 50).</translation>
    </message>
    <message>
        <source>Decimal separator (default: the user's locale).</source>
        <translation>Separador decimal (padrão: o da configuração regional).</translation>
    </message>
    <message>
        <source>Thousands separator (default: the user's locale).</source>
        <translation>Separador de milhares (padrão: o da configuração regional).</translation>
    </message>
    <message>
        <source>Print the result as JSON.</source>
        <translation>Escreve o resultado em JSON.</translation>
    </message>
    <message>
        <source>Also write the one-page PDF report to PATH.</source>
        <translation>Escreve também o relatório de uma página em PDF em PATH.</translation>
    </message>
    <message>
        <source>Also solve the model by statics and size it with each member's own length.</source>
        <translation>Resolve também o modelo pela estática e o dimensiona com o comprimento de cada barra.</translation>
    </message>
    <message>
        <source>Totals by the table and by the check for each load from FROM to TO by STEP (kg).</source>
        <translation>Totais pela tabela e pela verificação para cada carga de FROM a TO de STEP em STEP (kg).</translation>
    </message>
    <message>
        <source>With --sweep: comma-separated values.</source>
        <translation>Com --sweep: valores separados por vírgula.</translation>
    </message>
    <message>
        <source>Also write the build sheet to PATH: every member's strands by the table and by the check, and the predicted failure loads (PDF).</source>
        <translation>Escreve também a folha de montagem em PATH: os fios de cada barra pela tabela e pela verificação, e as cargas de ruptura previstas (PDF).</translation>
    </message>
    <message>
        <source>With --sweep: also draw the totals against the load to PATH (PNG, or PDF for .pdf).</source>
        <translation>Com --sweep: desenha também os totais em função da carga em PATH (PNG, ou PDF para .pdf).</translation>
    </message>
    <message>
        <source>Size the team's own truss in FILE (JSON) instead of a model: forces by statics, strands by the published rule, the failure load.</source>
        <translation>Dimensiona a treliça da própria equipe em FILE (JSON) em vez de um modelo: esforços pela estática, fios pela regra publicada, a carga de ruptura.</translation>
    </message>
    <message>
        <source>Write the model's geometry to PATH as a truss file.</source>
        <translation>Escreve a geometria do modelo em PATH como arquivo de treliça.</translation>
    </message>
    <message>
        <source>Size the published rule's strands for the load times FACTOR, read like the force (default 1).</source>
        <translation>Dimensiona os fios da regra publicada para a carga vezes FACTOR, lido como a força (padrão 1).</translation>
    </message>
    <message>
        <source>With --truss and --force: move the free nodes to the shape that needs the least spaghetti (strands x length) for the load.</source>
        <translation>Com --truss e --force: move os nós livres para a forma que precisa de menos macarrão (fios x comprimento) para a carga.</translation>
    </message>
    <message>
        <source>With --optimize: keep these nodes in place too, besides the supports and the load.</source>
        <translation>Com --optimize: mantém também estes nós no lugar, além dos apoios e da carga.</translation>
    </message>
    <message>
        <source>With --optimize: move each node at most CM in x and in y (default: half the truss's height).</source>
        <translation>Com --optimize: move cada nó no máximo CM em x e em y (padrão: metade da altura da treliça).</translation>
    </message>
    <message>
        <source>With --optimize: let a symmetric truss become unsymmetric.</source>
        <translation>Com --optimize: deixa uma treliça simétrica ficar assimétrica.</translation>
    </message>
    <message>
        <source>With --optimize: write the lighter truss to PATH as a truss file.</source>
        <translation>Com --optimize: escreve a treliça mais leve em PATH como arquivo de treliça.</translation>
    </message>
    <message>
        <source>--optimize takes --truss and --force</source>
        <translation>--optimize pede --truss e --force</translation>
    </message>
    <message>
        <source>--truss takes --force or --sweep</source>
        <translation>--truss pede --force ou --sweep</translation>
    </message>
    <message>
        <source>--model and --force are required</source>
        <translation>--model e --force são obrigatórios</translation>
    </message>
    <message>
        <source>--safety goes with --check, --sheet, --sweep or --truss</source>
        <translation>--safety vai com --check, --sheet, --sweep ou --truss</translation>
    </message>
    <message>
        <source>--fixed goes with --optimize</source>
        <translation>--fixed vai com --optimize</translation>
    </message>
    <message>
        <source>--move-limit goes with --optimize</source>
        <translation>--move-limit vai com --optimize</translation>
    </message>
    <message>
        <source>--no-symmetry goes with --optimize</source>
        <translation>--no-symmetry vai com --optimize</translation>
    </message>
    <message>
        <source>--output goes with --optimize</source>
        <translation>--output vai com --optimize</translation>
    </message>
    <message>
        <source>%1 goes without %2</source>
        <translation>%1 não vai com %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <source>Sizes a spaghetti truss: member forces, strands and total weight for one load.</source>
        <translation>Dimensiona uma treliça de macarrão: esforços nas barras, fios e peso total para uma carga.</translation>
    </message>
    <message>
        <source>%1 takes one character, not '%2'</source>
        <translation>%1 pede um caractere, não '%2'</translation>
    </message>
    <message>
        <source>%1 may not be '%2': digits, signs, e, E and $ belong to numbers</source>
        <translation>%1 não pode ser '%2': algarismos, sinais, e, E e $ pertencem aos números</translation>
    </message>
    <message>
        <source>%1 may not be a space: only thousands are grouped with one</source>
        <translation>%1 não pode ser um espaço: só os milhares são agrupados com ele</translation>
    </message>
    <message>
        <source>%1 may not be white space</source>
        <translation>%1 não pode ser um espaço em branco</translation>
    </message>
    <message>
        <source>--model takes 0, %1, not '%2'</source>
        <translation>--model pede 0, %1, não '%2'</translation>
    </message>
    <message>
        <source>%1 needs a model: %2</source>
        <translation>%1 precisa de um modelo: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file '%3'</source>
        <translation>%1 e %2 indicam o mesmo arquivo '%3'</translation>
    </message>
    <message>
        <source>--plot writes PNG, or PDF for a .pdf file, not .%1: '%2'</source>
        <translation>--plot escreve PNG, ou PDF para um arquivo .pdf, não .%1: '%2'</translation>
    </message>
    <message>
        <source>--sheet writes PDF, not .%1: '%2'</source>
        <translation>--sheet escreve PDF, não .%1: '%2'</translation>
    </message>
    <message>
        <source>--decimal-separator may not be empty</source>
        <translation>--decimal-separator não pode ser vazio</translation>
    </message>
    <message>
        <source>--decimal-separator and --thousands-separator are both '%1'</source>
        <translation>--decimal-separator e --thousands-separator são ambos '%1'</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argumento inesperado '%1'</translation>
    </message>
    <message>
        <source>%1 is given twice: '%2' and '%3'</source>
        <translation>%1 aparece duas vezes: '%2' e '%3'</translation>
    </message>
    <message>
        <source>--thousands-separator '%1' is the decimal separator of the locale; give --decimal-separator too</source>
        <translation>--thousands-separator '%1' é o separador decimal da configuração regional; indique também --decimal-separator</translation>
    </message>
    <message>
        <source>missing value after '%1'</source>
        <translation>falta o valor depois de '%1'</translation>
    </message>
</context>
<context>
    <name>PlausibilityNote</name>
    <message>
        <source>note: the span is only %1 cm; were the coordinates in centimetres?</source>
        <translation>nota: o vão tem só %1 cm; as coordenadas estavam em centímetros?</translation>
    </message>
    <message>
        <source>note: the span is %1 cm, over 10 m; were the coordinates in centimetres?</source>
        <translation>nota: o vão tem %1 cm, mais de 10 m; as coordenadas estavam em centímetros?</translation>
    </message>
    <message>
        <source>note: member %1 needs %2 strands, over %3; is the load in kg and are the coordinates in cm?</source>
        <translation>nota: a barra %1 precisa de %2 fios, mais de %3; a carga está em kg e as coordenadas em cm?</translation>
    </message>
    <message>
        <source>note: the loaded node lies %1 cm off the line of its two members; the truss is nearly a mechanism and its forces are huge</source>
        <translation>nota: o nó carregado está a %1 cm da reta das suas duas barras; a treliça é quase um mecanismo e os seus esforços são enormes</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 of %2 loads</source>
        <translation>%1 de %2 cargas</translation>
    </message>
</context>
<context>
    <name>SafetyFactor</name>
    <message>
        <source>"%1" is not a safety factor: it must be above zero</source>
        <translation>"%1" não é um fator de segurança: precisa ser maior que zero</translation>
    </message>
</context>
<context>
    <name>SweepOutput</name>
    <message>
        <source>Force (kg)</source>
        <translation>Força (kg)</translation>
    </message>
    <message>
        <source>Table strands</source>
        <translation>Fios tabela</translation>
    </message>
    <message>
        <source>Table weight</source>
        <translation>Peso tabela</translation>
    </message>
    <message>
        <source>Check strands</source>
        <translation>Fios verificação</translation>
    </message>
    <message>
        <source>Check weight</source>
        <translation>Peso verificação</translation>
    </message>
</context>
<context>
    <name>TableOutput</name>
    <message>
        <source>Member</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Force (kg)</source>
        <translation>Esforço (kg)</translation>
    </message>
    <message>
        <source>Strands</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Largura da caneta</translation>
    </message>
    <message>
        <source>Strand total: </source>
        <translation>Total de fios de macarrão: </translation>
    </message>
    <message>
        <source>Total weight (g): </source>
        <translation>Peso Total (g): </translation>
    </message>
</context>
<context>
    <name>TrussCommand</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: cannot be read: No such file or directory</source>
        <translation>%1: não pode ser lido: arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>%1: cannot be read: Is a directory</source>
        <translation>%1: não pode ser lido: é uma pasta</translation>
    </message>
    <message>
        <source>%1: cannot be read: Permission denied</source>
        <translation>%1: não pode ser lido: permissão negada</translation>
    </message>
    <message>
        <source>%1: cannot be read: Too many levels of symbolic links</source>
        <translation>%1: não pode ser lido: níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: não pode ser lido: %2</translation>
    </message>
</context>
<context>
    <name>TrussOutput</name>
    <message>
        <source>Member</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation>Compr. (cm)</translation>
    </message>
    <message>
        <source>Force (kg)</source>
        <translation>Esforço (kg)</translation>
    </message>
    <message>
        <source>Strands</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>Strand total: </source>
        <translation>Total de fios de macarrão: </translation>
    </message>
    <message>
        <source>Total weight (g): </source>
        <translation>Peso Total (g): </translation>
    </message>
    <message>
        <source>Strands sized for the load times a safety factor of %1</source>
        <translation>Fios dimensionados para a carga vezes um fator de segurança de %1</translation>
    </message>
    <message>
        <source>Failure load (kg), built with the published rule's strands: </source>
        <translation>Carga de ruptura (kg), construída com os fios da regra publicada: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>The load acts upwards; the failure load is a load upwards.</source>
        <translation>A carga atua para cima; a carga de ruptura é uma carga para cima.</translation>
    </message>
</context>
<context>
    <name>trelicas::CalcCommand</name>
    <message>
        <source>%1 '%2' is the same file as %3 '%4'</source>
        <translation>%1 '%2' é o mesmo arquivo que %3 '%4'</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>the argument '%1' is not valid text in the system's character encoding; rename the file</source>
        <translation>o argumento '%1' não é texto válido na codificação de caracteres do sistema; renomeie o arquivo</translation>
    </message>
</context>
</TS>
