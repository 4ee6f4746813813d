<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
</context>
</TS>
