<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BridgeWeight</name>
    <message>
        <source>the strand length must be a finite number of cm above zero</source>
        <translation>o comprimento do fio precisa ser um número finito de cm maior que zero</translation>
    </message>
    <message>
        <source>the strand mass must be a finite number of g above zero</source>
        <translation>a massa do fio precisa ser um número finito de g maior que zero</translation>
    </message>
    <message>
        <source>the glue per joint must be a finite number of g, zero or more</source>
        <translation>a cola por nó precisa ser um número finito de g, zero ou mais</translation>
    </message>
    <message>
        <source>the strand length must be from 0.1 to 1000 cm</source>
        <translation>o comprimento do fio precisa ser de 0,1 a 1000 cm</translation>
    </message>
    <message>
        <source>the strand mass must be from 0.01 to 1000 g</source>
        <translation>a massa do fio precisa ser de 0,01 a 1000 g</translation>
    </message>
    <message>
        <source>the glue per joint must be at most 1000 g</source>
        <translation>a cola por nó precisa ser no máximo 1000 g</translation>
    </message>
</context>
<context>
    <name>BuildSheet</name>
    <message>
        <source>no member carries load</source>
        <translation>nenhuma barra carregada</translation>
    </message>
    <message>
        <source>%1 kg (%2), upwards</source>
        <translation>%1 kg (%2), para cima</translation>
    </message>
    <message>
        <source>%1 kg (%2)</source>
        <translation>%1 kg (%2)</translation>
    </message>
    <message>
        <source>%1 strands, %2 g</source>
        <translation>%1 fios, %2 g</translation>
    </message>
    <message>
        <source>Build sheet - %1, load of %2 kg</source>
        <translation>Folha de montagem - %1, carga de %2 kg</translation>
    </message>
    <message>
        <source>team truss</source>
        <translation>treliça da equipe</translation>
    </message>
    <message>
        <source>tension</source>
        <translation>tração</translation>
    </message>
    <message>
        <source>compression</source>
        <translation>compressão</translation>
    </message>
    <message>
        <source>no force</source>
        <translation>sem esforço</translation>
    </message>
    <message>
        <source>%1 from a stick</source>
        <translation>%1 de um fio inteiro</translation>
    </message>
    <message>
        <source>%1 × %2 cm + %3 cm</source>
        <translation>%1 × %2 cm + %3 cm</translation>
    </message>
    <message>
        <source>%1 × %2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>One truss: %1 pieces from %2 sticks of %3 cm, %4 splices, %5 joints</source>
        <translation>Uma treliça: %1 pedaços de %2 fios inteiros de %3 cm, %4 emendas, %5 nós</translation>
    </message>
    <message>
        <source>The bridge, two trusses: %1 pieces from %2 sticks of %3 cm, %4 splices, %5 joints</source>
        <translation>A ponte, duas treliças: %1 pedaços de %2 fios inteiros de %3 cm, %4 emendas, %5 nós</translation>
    </message>
    <message>
        <source>%1 cm of spaghetti, %2 g; total %3 g</source>
        <translation>%1 cm de macarrão, %2 g; total %3 g</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>&quot;%1&quot; is out of range: a member would need more than 2147483647 strands</source>
        <translation>&quot;%1&quot; está fora do intervalo: uma barra precisaria de mais de 2147483647 fios</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range: %2</source>
        <translation>&quot;%1&quot; está fora do intervalo: %2</translation>
    </message>
</context>
<context>
    <name>DesignCheck</name>
    <message>
        <source>a member would need more than 2147483647 strands</source>
        <translation>uma barra precisaria de mais de 2147483647 fios</translation>
    </message>
</context>
<context>
    <name>DesignComparison</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>team truss</source>
        <translation>treliça da equipe</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Carga (kg)</translation>
    </message>
    <message>
        <source>Span (cm)</source>
        <translation>Vão (cm)</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Altura (cm)</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Barras</translation>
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
        <source>Total weight (g)</source>
        <translation>Peso total (g)</translation>
    </message>
    <message>
        <source>Failure load (kg)</source>
        <translation>Carga de ruptura (kg)</translation>
    </message>
    <message>
        <source>Fails first</source>
        <translation>Rompe primeiro</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Eficiência</translation>
    </message>
</context>
<context>
    <name>PlausibilityNote</name>
    <message>
        <source>The span is only %1 cm: were the coordinates typed in centimetres?</source>
        <translation>O vão tem só %1 cm: as coordenadas estão mesmo em centímetros?</translation>
    </message>
    <message>
        <source>The span is %1 cm, over 10 m: were the coordinates typed in centimetres?</source>
        <translation>O vão tem %1 cm, mais de 10 m: as coordenadas estão mesmo em centímetros?</translation>
    </message>
    <message>
        <source>Member %1 needs %2 strands, over %3: is the load in kg and are the coordinates in cm?</source>
        <translation>A barra %1 precisa de %2 fios, mais de %3: a carga está mesmo em kg e as coordenadas em cm?</translation>
    </message>
    <message>
        <source>The loaded node lies %1 cm off the line of its two members: the truss is nearly a mechanism and its forces are huge.</source>
        <translation>O nó carregado está a %1 cm da reta das suas duas barras: a treliça é quase um mecanismo e os esforços são enormes.</translation>
    </message>
</context>
<context>
    <name>ShapeOptimizer</name>
    <message>
        <source>the move limit must be a number of cm above 0</source>
        <translation>o limite de movimento deve ser um número de cm maior que 0</translation>
    </message>
    <message>
        <source>the truss has no height, so it has no default move limit</source>
        <translation>a treliça não tem altura, então não tem limite de movimento padrão</translation>
    </message>
    <message>
        <source>the search moves at most %1 coordinates and this truss has %2 free; hold some nodes in place</source>
        <translation>a busca move no máximo %1 coordenadas e esta treliça tem %2 livres; mantenha alguns nós no lugar</translation>
    </message>
    <message>
        <source>no node is free to move: every node is the pin, the roller, the load node or fixed</source>
        <translation>nenhum nó está livre para se mover: todo nó é o apoio fixo, o apoio móvel, o nó da carga ou fixado</translation>
    </message>
    <message>
        <source>the move limit of %1 cm is over ten times the truss&apos;s size; at most %2 cm</source>
        <translation>o limite de movimento de %1 cm passa de dez vezes o tamanho da treliça; no máximo %2 cm</translation>
    </message>
    <message>
        <source>the load times the safety factor is %1 kg; the search needs at least 0.01 kg</source>
        <translation>a carga vezes o fator de segurança é %1 kg; a busca precisa de pelo menos 0,01 kg</translation>
    </message>
    <message>
        <source>no shape within the move limit weighs %1 g or less, even with one strand a member</source>
        <translation>nenhuma forma dentro do limite de movimento pesa %1 g ou menos, nem com um fio por barra</translation>
    </message>
    <message>
        <source>the effort must be a whole number of 1 or more, not %1</source>
        <translation>o esforço deve ser um número inteiro de 1 ou mais, não %1</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>--sweep &apos;%1&apos; needs STEP above zero and TO not below FROM</source>
        <translation>--sweep &apos;%1&apos; precisa de STEP maior que zero e de TO não menor que FROM</translation>
    </message>
    <message>
        <source>--sweep &apos;%1&apos; would run more than %2 loads</source>
        <translation>--sweep &apos;%1&apos; calcularia mais de %2 cargas</translation>
    </message>
    <message>
        <source>--sweep &apos;%1&apos; has a STEP of %2, too small to move FROM (%3)</source>
        <translation>--sweep &apos;%1&apos; tem STEP de %2, pequeno demais para mudar FROM (%3)</translation>
    </message>
    <message>
        <source>--sweep &apos;%1&apos; has a STEP of %2, too small to move TO (%3)</source>
        <translation>--sweep &apos;%1&apos; tem STEP de %2, pequeno demais para mudar TO (%3)</translation>
    </message>
    <message>
        <source>--sweep takes FROM:TO:STEP, not &apos;%1&apos;</source>
        <translation>--sweep pede FROM:TO:STEP, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--sweep &apos;%1&apos;: %2</source>
        <translation>--sweep &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>The drawing is %1 cm by %2 cm: one page is at most %3 cm a side; print it on tiles of a paper size</source>
        <translation>O desenho tem %1 cm por %2 cm: uma página tem no máximo %3 cm de lado; imprima-o em folhas de um tamanho de papel</translation>
    </message>
    <message>
        <source>The drawing is %1 cm by %2 cm: its template would take %3 pages, more than %4; are the coordinates in centimetres?</source>
        <translation>O desenho tem %1 cm por %2 cm: o molde ocuparia %3 páginas, mais de %4; as coordenadas estão mesmo em centímetros?</translation>
    </message>
</context>
<context>
    <name>TrussAnalysis</name>
    <message>
        <source>member %1 would need more than 2147483647 strands</source>
        <translation>a barra %1 precisaria de mais de 2147483647 fios</translation>
    </message>
    <message>
        <source>a truss with %1 nodes needs %2 members and 3 support reactions; this one has %3, so it is unstable</source>
        <translation>uma treliça de %1 nós precisa de %2 barras e 3 reações de apoio; esta tem %3, então é instável</translation>
    </message>
    <message>
        <source>a truss with %1 nodes needs %2 members and 3 support reactions; this one has %3, so it is statically indeterminate</source>
        <translation>uma treliça de %1 nós precisa de %2 barras e 3 reações de apoio; esta tem %3, então é hiperestática</translation>
    </message>
    <message>
        <source>member %1 has zero length: its nodes stand at the same place</source>
        <translation>a barra %1 tem comprimento zero: os seus nós estão no mesmo lugar</translation>
    </message>
    <message>
        <source>member %1 is too long to measure: its length is not a finite number</source>
        <translation>a barra %1 é longa demais para medir: o seu comprimento não é um número finito</translation>
    </message>
    <message>
        <source>the truss is unstable: some part of it can move without stretching a member</source>
        <translation>a treliça é instável: alguma parte dela pode se mover sem esticar uma barra</translation>
    </message>
    <message>
        <source>the truss is too ill-conditioned to trust: its joint equations are nearly singular</source>
        <translation>a treliça é mal condicionada demais para confiar: as equações dos seus nós são quase singulares</translation>
    </message>
    <message>
        <source>member %1 has a force that is not a finite number</source>
        <translation>a barra %1 tem um esforço que não é um número finito</translation>
    </message>
    <message>
        <source>the load is not a finite number</source>
        <translation>a carga não é um número finito</translation>
    </message>
    <message>
        <source>the safety factor must be a finite number above zero</source>
        <translation>o fator de segurança precisa ser um número finito maior que zero</translation>
    </message>
    <message>
        <source>the table has a count for every member</source>
        <translation>a tabela tem uma contagem para cada barra</translation>
    </message>
    <message>
        <source>the load times the safety factor is not a finite number</source>
        <translation>a carga vezes o fator de segurança não é um número finito</translation>
    </message>
    <message>
        <source>member %1 has a force that is not a finite number at this load</source>
        <translation>a barra %1 tem um esforço que não é um número finito nesta carga</translation>
    </message>
    <message>
        <source>member %1 has a failure load that is not a finite number</source>
        <translation>a barra %1 tem uma carga de ruptura que não é um número finito</translation>
    </message>
    <message>
        <source>the strand total would pass 2147483647</source>
        <translation>o total de fios passaria de 2147483647</translation>
    </message>
    <message>
        <source>the statics given are of another truss</source>
        <translation>a estática dada é de outra treliça</translation>
    </message>
    <message>
        <source>the truss has %1 nodes; at most %2 are read</source>
        <translation>a treliça tem %1 nós; são lidos no máximo %2</translation>
    </message>
    <message>
        <source>the truss has %1 members; at most %2 are read</source>
        <translation>a treliça tem %1 barras; são lidas no máximo %2</translation>
    </message>
</context>
<context>
    <name>TrussFile</name>
    <message>
        <source>%1: node &apos;%2&apos; is defined twice</source>
        <translation>%1: o nó &apos;%2&apos; está definido duas vezes</translation>
    </message>
    <message>
        <source>%1: the key &apos;%2&apos; is given twice</source>
        <translation>%1: a chave &apos;%2&apos; aparece duas vezes</translation>
    </message>
    <message>
        <source>%1: strand %2 must be a positive number</source>
        <translation>%1: strand %2 precisa ser um número positivo</translation>
    </message>
    <message>
        <source>%1: name must be a text</source>
        <translation>%1: name precisa ser um texto</translation>
    </message>
    <message>
        <source>%1: nodes must be an object of node names and [x, y] coordinates in cm</source>
        <translation>%1: nodes precisa ser um objeto de nomes de nós e coordenadas [x, y] em cm</translation>
    </message>
    <message>
        <source>%1: the truss has %2 nodes; at most %3 are read</source>
        <translation>%1: a treliça tem %2 nós; são lidos no máximo %3</translation>
    </message>
    <message>
        <source>%1: a node needs a name</source>
        <translation>%1: um nó precisa de um nome</translation>
    </message>
    <message>
        <source>%1: node &apos;%2&apos; needs [x, y] in cm</source>
        <translation>%1: o nó &apos;%2&apos; precisa de [x, y] em cm</translation>
    </message>
    <message>
        <source>%1: node &apos;%2&apos; has a coordinate that is not a finite number</source>
        <translation>%1: o nó &apos;%2&apos; tem uma coordenada que não é um número finito</translation>
    </message>
    <message>
        <source>%1: a member must name a node</source>
        <translation>%1: uma barra precisa indicar um nó</translation>
    </message>
    <message>
        <source>%1: %2 must name a node</source>
        <translation>%1: %2 precisa indicar um nó</translation>
    </message>
    <message>
        <source>%1: a member names the unknown node &apos;%2&apos;</source>
        <translation>%1: uma barra indica o nó desconhecido &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 names the unknown node &apos;%3&apos;</source>
        <translation>%1: %2 indica o nó desconhecido &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1: a member is a pair of node names, [from, to]</source>
        <translation>%1: uma barra é um par de nomes de nós, [de, até]</translation>
    </message>
    <message>
        <source>%1: member %2 joins a node to itself</source>
        <translation>%1: a barra %2 liga um nó a ele mesmo</translation>
    </message>
    <message>
        <source>%1: member %2 is given twice</source>
        <translation>%1: a barra %2 aparece duas vezes</translation>
    </message>
    <message>
        <source>%1: members must be a list of [from, to] node pairs</source>
        <translation>%1: members precisa ser uma lista de pares de nós [de, até]</translation>
    </message>
    <message>
        <source>%1: the truss has %2 members; at most %3 are read</source>
        <translation>%1: a treliça tem %2 barras; são lidas no máximo %3</translation>
    </message>
    <message>
        <source>%1: the pin support is missing</source>
        <translation>%1: falta o apoio fixo (pin)</translation>
    </message>
    <message>
        <source>%1: the roller support is missing</source>
        <translation>%1: falta o apoio móvel (roller)</translation>
    </message>
    <message>
        <source>%1: the load node is missing</source>
        <translation>%1: falta o nó da carga (load)</translation>
    </message>
    <message>
        <source>%1: strand must be an object of capacity, modulus and radius</source>
        <translation>%1: strand precisa ser um objeto com capacity, modulus e radius</translation>
    </message>
    <message>
        <source>%1: unknown key &apos;%2&apos; in strand</source>
        <translation>%1: chave desconhecida &apos;%2&apos; em strand</translation>
    </message>
    <message>
        <source>%1: a truss file is one JSON object</source>
        <translation>%1: um arquivo de treliça é um objeto JSON</translation>
    </message>
    <message>
        <source>%1: unknown key &apos;%2&apos;</source>
        <translation>%1: chave desconhecida &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: the file is over 1 MiB</source>
        <translation>%1: o arquivo passa de 1 MiB</translation>
    </message>
    <message>
        <source>%1: a number that is not finite</source>
        <translation>%1: um número que não é finito</translation>
    </message>
    <message>
        <source>%1: a number that is not finite (%2)</source>
        <translation>%1: um número que não é finito (%2)</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: a NUL byte</source>
        <translation>%1:%2:%3: JSON inválido: um byte NUL</translation>
    </message>
    <message>
        <source>%1: the JSON reader refused the file: %2</source>
        <translation>%1: o leitor de JSON recusou o arquivo: %2</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: unexpected character %4</source>
        <translation>%1:%2:%3: JSON inválido: caractere inesperado %4</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: unexpected end of file</source>
        <translation>%1:%2:%3: JSON inválido: fim de arquivo inesperado</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: unterminated string</source>
        <translation>%1:%2:%3: JSON inválido: texto entre aspas não fechado</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: control character %4 in a string</source>
        <translation>%1:%2:%3: JSON inválido: caractere de controle %4 num texto entre aspas</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: invalid escape in a string</source>
        <translation>%1:%2:%3: JSON inválido: sequência de escape inválida num texto entre aspas</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: invalid UTF-8 (byte %4)</source>
        <translation>%1:%2:%3: JSON inválido: UTF-8 inválido (byte %4)</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON</source>
        <translation>%1:%2:%3: JSON inválido</translation>
    </message>
    <message>
        <source>%1: %2 must be a number</source>
        <translation>%1: %2 precisa ser um número</translation>
    </message>
    <message>
        <source>%1: %2 must be above zero</source>
        <translation>%1: %2 precisa ser maior que zero</translation>
    </message>
    <message>
        <source>%1: %2 must be zero or more</source>
        <translation>%1: %2 precisa ser zero ou mais</translation>
    </message>
    <message>
        <source>%1: %2 must be a whole number of g</source>
        <translation>%1: %2 precisa ser um número inteiro de g</translation>
    </message>
    <message>
        <source>%1: safety must be from 0.1 to 100</source>
        <translation>%1: safety precisa ser de 0,1 a 100</translation>
    </message>
    <message>
        <source>%1: strandLength must be from 0.1 to 1000</source>
        <translation>%1: strandLength precisa ser de 0,1 a 1000</translation>
    </message>
    <message>
        <source>%1: strandMass must be from 0.01 to 1000</source>
        <translation>%1: strandMass precisa ser de 0,01 a 1000</translation>
    </message>
    <message>
        <source>%1: gluePerJoint must be at most 1000</source>
        <translation>%1: gluePerJoint precisa ser no máximo 1000</translation>
    </message>
</context>
</TS>
