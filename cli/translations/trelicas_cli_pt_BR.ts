<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalcCommand</name>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>an unexpected fault stopped the run: %1</source>
        <translation>uma falha inesperada interrompeu a execução: %1</translation>
    </message>
    <message>
        <source>an unexpected fault stopped the run</source>
        <translation>uma falha inesperada interrompeu a execução</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the system&apos;s character encoding; rename the file</source>
        <translation>o argumento &apos;%1&apos; não é texto válido na codificação de caracteres do sistema; renomeie o arquivo</translation>
    </message>
</context>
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
        <source>Failure load (kg), built with the table&apos;s strands: table %1, check %2</source>
        <translation>Carga de ruptura (kg), construída com os fios da tabela: tabela %1, verificação %2</translation>
    </message>
    <message>
        <source>Failure load (kg), built with the published rule&apos;s strands: %1</source>
        <translation>Carga de ruptura (kg), construída com os fios da regra publicada: %1</translation>
    </message>
    <message>
        <source>The published rule&apos;s strands are sized for the load times a safety factor of %1.</source>
        <translation>Os fios da regra publicada estão dimensionados para a carga vezes um fator de segurança de %1.</translation>
    </message>
    <message>
        <source>The load acts upwards; every failure load is a load upwards.</source>
        <translation>A carga atua para cima; toda carga de ruptura é uma carga para cima.</translation>
    </message>
    <message>
        <source>*: the strand counts differ; sign: statics and the table disagree on tension or compression.
Check: forces by statics on the real geometry, compression sized with each member&apos;s own length
instead of %1 cm.
</source>
        <translation>*: as contagens de fios diferem; sinal: a estática e a tabela discordam sobre tração ou compressão.
Verificação: esforços pela estática na geometria real, compressão dimensionada com o comprimento
de cada barra em vez de %1 cm.
</translation>
    </message>
    <message>
        <source>Weight by length (g), spaghetti cut from whole sticks: table %1, check %2</source>
        <translation>Peso pelo comprimento (g), macarrão cortado de fios inteiros: tabela %1, verificação %2</translation>
    </message>
    <message>
        <source>Efficiency (failure load / weight by length), the published rule&apos;s strands: %1</source>
        <translation>Eficiência (carga de ruptura / peso pelo comprimento), os fios da regra publicada: %1</translation>
    </message>
</context>
<context>
    <name>CommandIo</name>
    <message>
        <source>Try &apos;trelicas-calc --help&apos;.</source>
        <translation>Experimente &apos;trelicas-calc --help&apos;.</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>%1 gives no force: give --force or keep it in the file</source>
        <translation>%1 não traz a força: use --force ou guarde-a no arquivo</translation>
    </message>
</context>
<context>
    <name>OptimizeCommand</name>
    <message>
        <source>%1 must be above 0, not &apos;%2&apos;</source>
        <translation>%1 deve ser maior que 0, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--fixed names the unknown node &apos;%1&apos;</source>
        <translation>--fixed cita o nó desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Interrupted: the lightest shape found so far is given</source>
        <translation>Interrompido: a forma mais leve encontrada até agora é a dada</translation>
    </message>
    <message>
        <source>%1 must be a whole number of 1 or more, not &apos;%2&apos;</source>
        <translation>%1 deve ser um número inteiro de 1 ou mais, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--optimize takes --force, unless the truss file gives its force</source>
        <translation type="vanished">--optimize pede --force, a menos que o arquivo de treliça traga a sua força</translation>
    </message>
    <message>
        <source>--optimize takes --force, unless the truss file gives its force or --max-weight finds the load</source>
        <translation>--optimize pede --force, a menos que o arquivo de treliça traga a sua força ou --max-weight encontre a carga</translation>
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
        <translation type="vanished">Peso (g)</translation>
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
    <message>
        <source>Strongest within %1 g: the new shape holds %2 kg, its strands sized for %2 kg x %3 = %4 kg</source>
        <translation>A mais forte com até %1 g: a nova forma suporta %2 kg, com os fios dimensionados para %2 kg x %3 = %4 kg</translation>
    </message>
    <message>
        <source>Stopped: the strongest shape found so far</source>
        <translation>Interrompida: a forma mais forte encontrada até agora</translation>
    </message>
    <message>
        <source>no single move of one coordinate by 0.01 cm improves the shape: a local minimum on the grid, not a proof of the global one</source>
        <translation>nenhum movimento de uma só coordenada por 0,01 cm melhora a forma: um mínimo local na grade, não uma prova do global</translation>
    </message>
    <message>
        <source>the trials ran out before the polish on the 0.01 cm grid ended; a higher --effort searches longer</source>
        <translation>as tentativas acabaram antes do refinamento na grade de 0,01 cm terminar; um --effort maior busca por mais tempo</translation>
    </message>
    <message>
        <source>stopped when asked</source>
        <translation>interrompida a pedido</translation>
    </message>
    <message>
        <source>Search: %1 shapes tried at effort %2, %3 local searches (%4 ended by their trial limit)</source>
        <translation>Busca: %1 formas tentadas com esforço %2, %3 buscas locais (%4 terminadas pelo limite de tentativas)</translation>
    </message>
    <message>
        <source>Stop: %1</source>
        <translation>Parada: %1</translation>
    </message>
    <message>
        <source>Load held (kg)</source>
        <translation>Carga suportada (kg)</translation>
    </message>
    <message>
        <source>Total weight (g)</source>
        <translation>Peso total (g)</translation>
    </message>
    <message>
        <source>Efficiency (load/weight)</source>
        <translation>Eficiência (carga/peso)</translation>
    </message>
    <message>
        <source>Efficiency (failure load/weight)</source>
        <translation>Eficiência (carga de ruptura/peso)</translation>
    </message>
    <message>
        <source>No force given: the start is sized for the most it holds within %1 g, %2 kg</source>
        <translation>Nenhuma força dada: a inicial é dimensionada para o máximo que suporta dentro de %1 g, %2 kg</translation>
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
        <source>Decimal separator (default: the user&apos;s locale).</source>
        <translation>Separador decimal (padrão: o da configuração regional).</translation>
    </message>
    <message>
        <source>Thousands separator (default: the user&apos;s locale).</source>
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
        <source>Also solve the model by statics and size it with each member&apos;s own length.</source>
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
        <source>Also write the build sheet to PATH: every member&apos;s strands by the table and by the check, and the predicted failure loads (PDF).</source>
        <translation>Escreve também a folha de montagem em PATH: os fios de cada barra pela tabela e pela verificação, e as cargas de ruptura previstas (PDF).</translation>
    </message>
    <message>
        <source>With --sweep: also draw the totals against the load to PATH (PNG, or PDF for .pdf).</source>
        <translation>Com --sweep: desenha também os totais em função da carga em PATH (PNG, ou PDF para .pdf).</translation>
    </message>
    <message>
        <source>Size the team&apos;s own truss in FILE (JSON) instead of a model: forces by statics, strands by the published rule, the failure load.</source>
        <translation>Dimensiona a treliça da própria equipe em FILE (JSON) em vez de um modelo: esforços pela estática, fios pela regra publicada, a carga de ruptura.</translation>
    </message>
    <message>
        <source>Write the model&apos;s geometry to PATH as a truss file.</source>
        <translation>Escreve a geometria do modelo em PATH como arquivo de treliça.</translation>
    </message>
    <message>
        <source>With --optimize: keep these nodes in place too, besides the supports and the load.</source>
        <translation>Com --optimize: mantém também estes nós no lugar, além dos apoios e da carga.</translation>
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
        <source>--model and --force are required</source>
        <translation>--model e --force são obrigatórios</translation>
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
        <source>%1 takes one character, not &apos;%2&apos;</source>
        <translation>%1 pede um caractere, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 may not be &apos;%2&apos;: digits, signs, e, E and $ belong to numbers</source>
        <translation>%1 não pode ser &apos;%2&apos;: algarismos, sinais, e, E e $ pertencem aos números</translation>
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
        <source>--model takes 0, %1, not &apos;%2&apos;</source>
        <translation>--model pede 0, %1, não &apos;%2&apos;</translation>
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
        <source>%1 and %2 name the same file &apos;%3&apos;</source>
        <translation>%1 e %2 indicam o mesmo arquivo &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--plot writes PNG, or PDF for a .pdf file, not .%1: &apos;%2&apos;</source>
        <translation>--plot escreve PNG, ou PDF para um arquivo .pdf, não .%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--sheet writes PDF, not .%1: &apos;%2&apos;</source>
        <translation>--sheet escreve PDF, não .%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--decimal-separator may not be empty</source>
        <translation>--decimal-separator não pode ser vazio</translation>
    </message>
    <message>
        <source>--decimal-separator and --thousands-separator are both &apos;%1&apos;</source>
        <translation>--decimal-separator e --thousands-separator são ambos &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice: &apos;%2&apos; and &apos;%3&apos;</source>
        <translation>%1 aparece duas vezes: &apos;%2&apos; e &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--thousands-separator &apos;%1&apos; is the decimal separator of the locale; give --decimal-separator too</source>
        <translation>--thousands-separator &apos;%1&apos; é o separador decimal da configuração regional; indique também --decimal-separator</translation>
    </message>
    <message>
        <source>--template writes PDF, not .%1: &apos;%2&apos;</source>
        <translation>--template escreve PDF, não .%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--paper takes a4, a3, letter or full, not &apos;%1&apos;</source>
        <translation>--paper pede a4, a3, letter ou full, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Also write the truss at full size to PATH (PDF), to lay the strands on and glue the joints: A4 tiles with an assembly map, each with a 10 cm scale bar.</source>
        <translation>Escreve também a treliça em tamanho real em PATH (PDF), para assentar os fios e colar os nós: folhas A4 com um mapa de montagem, cada uma com uma escala de 10 cm.</translation>
    </message>
    <message>
        <source>With --template: tiles of a4, a3 or letter, or full for one page the size of the truss (default a4).</source>
        <translation>Com --template: folhas a4, a3 ou letter, ou full para uma página do tamanho da treliça (padrão a4).</translation>
    </message>
    <message>
        <source>--paper goes with --template</source>
        <translation>--paper vai com --template</translation>
    </message>
    <message>
        <source>%1 takes a file name, not &apos;-&apos;; for a file named -, write ./-</source>
        <translation>%1 precisa de um nome de arquivo, não &apos;-&apos;; para um arquivo chamado -, escreva ./-</translation>
    </message>
    <message>
        <source>Size the published rule&apos;s strands for the load times FACTOR, read like the force, from 0.1 to 100 (default 1).</source>
        <translation>Dimensiona os fios da regra publicada para a carga vezes FACTOR, lido como a força, de 0,1 a 100 (padrão 1).</translation>
    </message>
    <message>
        <source>With --truss and --force: move the free nodes to the shape that needs the least spaghetti (strands x length) for the load; the load times the safety factor must be at least 0.01 kg. Ctrl+C stops it with the best shape so far, exit status 130.</source>
        <translation type="vanished">Com --truss e --force: move os nós livres para a forma que precisa de menos macarrão (fios x comprimento) para a carga; a carga vezes o fator de segurança deve ser de pelo menos 0,01 kg. Ctrl+C a interrompe com a melhor forma até então, com status de saída 130.</translation>
    </message>
    <message>
        <source>With --optimize: move each node at most CM in x and in y (default: half the truss&apos;s height; at most ten times the truss&apos;s width or height).</source>
        <translation>Com --optimize: move cada nó no máximo CM em x e em y (padrão: metade da altura da treliça; no máximo dez vezes a largura ou a altura da treliça).</translation>
    </message>
    <message>
        <source>--compare needs the truss files to compare</source>
        <translation>--compare precisa dos arquivos de treliça a comparar</translation>
    </message>
    <message>
        <source>The length of one whole stick of spaghetti in cm, read like the force, for the weight by length (default 25).</source>
        <translation type="vanished">O comprimento de um fio inteiro de macarrão em cm, lido como a força, para o peso pelo comprimento (padrão 25).</translation>
    </message>
    <message>
        <source>The mass of one whole stick in g, read like the force (default 1).</source>
        <translation type="vanished">A massa de um fio inteiro em g, lida como a força (padrão 1).</translation>
    </message>
    <message>
        <source>The glue at each joint in g, read like the force (default 0).</source>
        <translation type="vanished">A cola em cada nó em g, lida como a força (padrão 0).</translation>
    </message>
    <message>
        <source>Compare the truss files named after the options side by side, one column each: weight, failure load and efficiency.</source>
        <translation>Compara lado a lado os arquivos de treliça indicados depois das opções, uma coluna cada: peso, carga de ruptura e eficiência.</translation>
    </message>
    <message>
        <source>--safety goes with --check, --sheet, --sweep, --truss or --compare</source>
        <translation>--safety vai com --check, --sheet, --sweep, --truss ou --compare</translation>
    </message>
    <message>
        <source>--strand-length goes with --check, --sheet, --truss or --compare</source>
        <translation>--strand-length vai com --check, --sheet, --truss ou --compare</translation>
    </message>
    <message>
        <source>--strand-mass goes with --check, --sheet, --truss or --compare</source>
        <translation>--strand-mass vai com --check, --sheet, --truss ou --compare</translation>
    </message>
    <message>
        <source>--glue-per-joint goes with --check, --sheet, --truss or --compare</source>
        <translation>--glue-per-joint vai com --check, --sheet, --truss ou --compare</translation>
    </message>
    <message>
        <source>With --truss and --force: move the free nodes to the shape that needs the least spaghetti (strands x length) for the load, searched from many starts: a local minimum on the 0.01 cm grid, not a proof of the global one. The load times the safety factor must be at least 0.01 kg. Ctrl+C stops it with the best shape so far, exit status 130.</source>
        <translation>Com --truss e --force: move os nós livres para a forma que precisa de menos macarrão (fios x comprimento) para a carga, buscada a partir de muitos pontos de partida: um mínimo local na grade de 0,01 cm, não uma prova do global. A carga vezes o fator de segurança deve ser de pelo menos 0,01 kg. Ctrl+C a interrompe com a melhor forma até então, com status de saída 130.</translation>
    </message>
    <message>
        <source>With --optimize: search N times as long, from N times as many starts (default 1).</source>
        <translation>Com --optimize: buscar N vezes mais tempo, a partir de N vezes mais pontos de partida (padrão 1).</translation>
    </message>
    <message>
        <source>With --optimize: find the shape and the load that hold the most with a total weight (spaghetti, glue, bar and PVC) of at most G grams; --force sizes the start.</source>
        <translation type="vanished">Com --optimize: encontrar a forma e a carga que suportam o máximo com um peso total (macarrão, cola, barra e PVC) de no máximo G gramas; --force dimensiona a inicial.</translation>
    </message>
    <message>
        <source>--effort goes with --optimize</source>
        <translation>--effort acompanha --optimize</translation>
    </message>
    <message>
        <source>--max-weight goes with --optimize</source>
        <translation>--max-weight acompanha --optimize</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta o valor depois de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The length of one whole stick of spaghetti in cm, read like the force, for the weight by length, from 0.1 to 1000 (default 25).</source>
        <translation>O comprimento de um fio inteiro de macarrão em cm, lido como a força, para o peso pelo comprimento, de 0,1 a 1000 (padrão 25).</translation>
    </message>
    <message>
        <source>The mass of one whole stick in g, read like the force, from 0.01 to 1000 (default 1).</source>
        <translation>A massa de um fio inteiro em g, lida como a força, de 0,01 a 1000 (padrão 1).</translation>
    </message>
    <message>
        <source>The glue at each joint in g, read like the force, at most 1000 (default 0).</source>
        <translation>A cola em cada nó em g, lida como a força, no máximo 1000 (padrão 0).</translation>
    </message>
    <message>
        <source>With --optimize: find the shape and the load that hold the most with a total weight (spaghetti, glue, bar and PVC) of at most G grams. Needs no --force: the start is sized for the most it holds within G, or for --force where given.</source>
        <translation>Com --optimize: encontrar a forma e a carga que suportam o máximo com um peso total (macarrão, cola, barra e PVC) de no máximo G gramas. Não precisa de --force: a inicial é dimensionada para o máximo que suporta dentro de G, ou para --force quando dada.</translation>
    </message>
</context>
<context>
    <name>PlausibilityNote</name>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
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
        <source>&quot;%1&quot; is not a safety factor: it must be above zero</source>
        <translation>&quot;%1&quot; não é um fator de segurança: precisa ser maior que zero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a safety factor: it must be from 0.1 to 100</source>
        <translation>&quot;%1&quot; não é um fator de segurança: deve ser de 0,1 a 100</translation>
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
        <source>--truss takes --force or --sweep, unless the truss file gives its force</source>
        <translation>--truss pede --force ou --sweep, a menos que o arquivo de treliça traga a sua força</translation>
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
        <source>Failure load (kg), built with the published rule&apos;s strands: </source>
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
    <message>
        <source>Spaghetti: %1 cm, %2 g (sticks of %3 cm and %4 g)</source>
        <translation>Macarrão: %1 cm, %2 g (fios de %3 cm e %4 g)</translation>
    </message>
    <message>
        <source>Glue: %1 g (%2 joints of %3 g)</source>
        <translation>Cola: %1 g (%2 nós de %3 g)</translation>
    </message>
    <message>
        <source>Efficiency (failure load / total weight): </source>
        <translation>Eficiência (carga de ruptura / peso total): </translation>
    </message>
</context>
<context>
    <name>trelicas::CalcCommand</name>
    <message>
        <source>%1 &apos;%2&apos; is the same file as %3 &apos;%4&apos;</source>
        <translation>%1 &apos;%2&apos; é o mesmo arquivo que %3 &apos;%4&apos;</translation>
    </message>
</context>
</TS>
