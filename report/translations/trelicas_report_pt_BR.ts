<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BuildSheet</name>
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
        <source>Table strands</source>
        <translation>Fios tabela</translation>
    </message>
    <message>
        <source>Statics force</source>
        <translation>Esforço estática</translation>
    </message>
    <message>
        <source>Statics strands</source>
        <translation>Fios estática</translation>
    </message>
    <message>
        <source>Strands</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>strands short</source>
        <translation>faltam fios</translation>
    </message>
    <message>
        <source>Total by the table: %1</source>
        <translation>Total pela tabela: %1</translation>
    </message>
    <message>
        <source>Total by the check: %1</source>
        <translation>Total pela verificação: %1</translation>
    </message>
    <message>
        <source>Bridge built with the table&apos;s strands, failure predicted by the table&apos;s rule: %1</source>
        <translation>Ponte montada com os fios da tabela, ruptura prevista pela regra da tabela: %1</translation>
    </message>
    <message>
        <source>Bridge built with the table&apos;s strands, failure predicted by statics: %1</source>
        <translation>Ponte montada com os fios da tabela, ruptura prevista pela estática: %1</translation>
    </message>
    <message>
        <source>Total by the published rule: %1</source>
        <translation>Total pela regra publicada: %1</translation>
    </message>
    <message>
        <source>Bridge built with the published rule&apos;s strands, predicted failure: %1</source>
        <translation>Ponte montada com os fios da regra publicada, ruptura prevista: %1</translation>
    </message>
    <message>
        <source>Strands of the published rule sized for the load times the safety factor %1.</source>
        <translation>Fios da regra publicada dimensionados para a carga vezes o fator de segurança %1.</translation>
    </message>
    <message>
        <source>The load acts upwards.</source>
        <translation>A carga age para cima.</translation>
    </message>
    <message>
        <source>Some nodes are too close together in the drawing to carry their names; each member has the names of its two nodes in the table.</source>
        <translation>Alguns nós estão próximos demais no desenho para levar os nomes; cada barra tem na tabela os nomes dos seus dois nós.</translation>
    </message>
    <message>
        <source>What the columns say. The table sizes each member by the model&apos;s fixed rule and treats every compressed member as if it were %1 cm long. The check computes the forces by statics (equilibrium of each node) on the model&apos;s real geometry, in centimetres, and sizes the compressed members with their own length, by the published rule n = √(N·l² / (E&apos;·r⁴)), E&apos; = %2, r = %3 cm; in tension, %4 kg per strand. A member longer than %1 cm buckles sooner and needs more strands (marked &quot;strands short&quot; and in red in the drawing). Two bridges: the one built with the table&apos;s strands and the one built with the published rule&apos;s strands.</source>
        <translation>O que as colunas dizem. A tabela dimensiona cada barra pela regra fixa do modelo e trata toda barra comprimida como se tivesse %1 cm. A verificação calcula os esforços pela estática (equilíbrio de cada nó) na geometria real do modelo, em centímetros, e dimensiona as barras comprimidas com o próprio comprimento, pela regra publicada n = √(N·l² / (E&apos;·r⁴)), E&apos; = %2, r = %3 cm; na tração, %4 kg por fio. Uma barra mais longa que %1 cm flamba antes e precisa de mais fios (marcadas &quot;faltam fios&quot; e em vermelho no desenho). Duas pontes: a montada com os fios da tabela e a montada com os fios da regra publicada.</translation>
    </message>
    <message>
        <source>The forces come from statics (equilibrium of each node) on the truss&apos;s geometry, in centimetres; the strands, from the published rule n = √(N·l² / (E&apos;·r⁴)) in compression, with each member&apos;s length, and from one strand&apos;s capacity in tension.</source>
        <translation>Os esforços vêm da estática (equilíbrio de cada nó) na geometria da treliça, em centímetros; os fios, da regra publicada n = √(N·l² / (E&apos;·r⁴)) na compressão, com o comprimento de cada barra, e da capacidade de um fio na tração.</translation>
    </message>
    <message>
        <source>Nodes and joints</source>
        <translation>Nós e ligações</translation>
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
        <source>Members</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Members meeting here</source>
        <translation>Barras que chegam ao nó</translation>
    </message>
    <message>
        <source>Tension and compression</source>
        <translation>Tração e compressão</translation>
    </message>
    <message>
        <source>sign: the table and statics disagree</source>
        <translation>sinal: a tabela e a estática discordam</translation>
    </message>
    <message>
        <source>By statics</source>
        <translation>Pela estática</translation>
    </message>
    <message>
        <source>By the table</source>
        <translation>Pela tabela</translation>
    </message>
    <message>
        <source>Cut list, with sticks of %1 cm</source>
        <translation>Lista de corte, com fios inteiros de %1 cm</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pedaços</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Fios inteiros</translation>
    </message>
    <message>
        <source>Each piece</source>
        <translation>Cada pedaço</translation>
    </message>
    <message>
        <source>Splices</source>
        <translation>Emendas</translation>
    </message>
    <message>
        <source>Tension: the member is pulled (positive force); its strands need only carry the load. Compression: the member is pushed (negative force) and buckles first; its strands are sized by its length. No force: it holds the shape; one strand.</source>
        <translation>Tração: a barra é puxada (esforço positivo); os fios só precisam aguentar a carga. Compressão: a barra é empurrada (esforço negativo) e flamba antes; os fios são dimensionados pelo seu comprimento. Sem esforço: mantém a forma; um fio.</translation>
    </message>
    <message>
        <source>&quot;sign&quot;: the table and statics disagree on tension or compression, as --check marks it; statics on the real geometry is right.</source>
        <translation>&quot;sinal&quot;: a tabela e a estática discordam sobre tração ou compressão, como o --check marca; vale a estática na geometria real.</translation>
    </message>
    <message>
        <source>A piece longer than a stick is spliced from whole sticks and a shorter piece; stagger the joins along the bundle so that no two strands are joined at one place.</source>
        <translation>Um pedaço mais longo que um fio inteiro é emendado de fios inteiros e um pedaço menor; desencontre as emendas ao longo do feixe, para que dois fios nunca sejam emendados no mesmo lugar.</translation>
    </message>
    <message>
        <source>Weight by length, the table&apos;s strands: %1</source>
        <translation>Peso pelo comprimento, os fios da tabela: %1</translation>
    </message>
    <message>
        <source>Weight by length, the published rule&apos;s strands: %1</source>
        <translation>Peso pelo comprimento, os fios da regra publicada: %1</translation>
    </message>
    <message>
        <source>Efficiency (failure load / total weight, both in kg): %1</source>
        <translation>Eficiência (carga de ruptura / peso total, ambos em kg): %1</translation>
    </message>
    <message>
        <source>Could not save the build sheet to %1: %2</source>
        <translation>Não foi possível salvar a folha de montagem em %1: %2</translation>
    </message>
</context>
<context>
    <name>SweepPlot</name>
    <message>
        <source>Load (kg)</source>
        <translation>Carga (kg)</translation>
    </message>
    <message>
        <source>Strands / total weight (g)</source>
        <translation>Fios / peso total (g)</translation>
    </message>
    <message>
        <source>Strands and total weight by load</source>
        <translation>Fios e peso total pela carga</translation>
    </message>
    <message>
        <source>Strands by the table</source>
        <translation>Fios pela tabela</translation>
    </message>
    <message>
        <source>Strands by the check</source>
        <translation>Fios pela verificação</translation>
    </message>
    <message>
        <source>Total weight by the table (g)</source>
        <translation>Peso total pela tabela (g)</translation>
    </message>
    <message>
        <source>Total weight by the check (g)</source>
        <translation>Peso total pela verificação (g)</translation>
    </message>
    <message>
        <source>Strands by the published rule</source>
        <translation>Fios pela regra publicada</translation>
    </message>
    <message>
        <source>Total weight by the published rule (g)</source>
        <translation>Peso total pela regra publicada (g)</translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>load</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>10 cm</source>
        <translation>10 cm</translation>
    </message>
    <message>
        <source>This bar must measure 10 cm: if it does not, the printer scaled the page.</source>
        <translation>Esta barra deve medir 10 cm: se não medir, a impressora mudou a escala da página.</translation>
    </message>
    <message>
        <source>Full-size template - %1, load of %2 kg</source>
        <translation>Molde 1:1 - %1, carga de %2 kg</translation>
    </message>
    <message>
        <source>print at actual size (100 %)</source>
        <translation>imprima em tamanho real (100 %)</translation>
    </message>
    <message>
        <source>one page, 1:1</source>
        <translation>uma página, 1:1</translation>
    </message>
    <message>
        <source>tile %1 of %2 (%3 rows, %4 columns), %5 mm overlap</source>
        <translation>folha %1 de %2 (%3 linhas, %4 colunas), %5 mm de sobreposição</translation>
    </message>
    <message>
        <source>assembly map</source>
        <translation>mapa de montagem</translation>
    </message>
    <message>
        <source>%1 tiles, %2 rows by %3 columns, each overlapping the next by %4 mm. Print every page at actual size (100 %), not &quot;fit to page&quot;, and check each scale bar with a ruler. Cut each tile along its frame, lay it over its neighbour up to the dashed line with the registration marks on each other, and tape them together. Lay the strands on the blue bundles and glue the joints in the circles.</source>
        <translation>%1 folhas, %2 linhas por %3 colunas, cada uma sobrepondo a seguinte em %4 mm. Imprima todas as páginas em tamanho real (100 %), não &quot;ajustar à página&quot;, e confira cada escala com uma régua. Recorte cada folha pela moldura, sobreponha-a à vizinha até a linha tracejada com as marcas de registro uma sobre a outra, e prenda-as com fita. Assente os fios sobre os feixes azuis e cole os nós nos círculos.</translation>
    </message>
    <message>
        <source>Could not save the full-size template to %1: %2</source>
        <translation>Não foi possível salvar o molde 1:1 em %1: %2</translation>
    </message>
</context>
</TS>
