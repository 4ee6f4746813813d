<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>trelicas::editor::ComparisonDialog</name>
    <message>
        <source>Compare designs</source>
        <translation>Comparar projetos</translation>
    </message>
</context>
<context>
    <name>trelicas::editor::EditorWindow</name>
    <message>
        <source>Truss editor</source>
        <translation>Editor de treliças</translation>
    </message>
    <message>
        <source>x %1 cm, y %2 cm</source>
        <translation>x %1 cm, y %2 cm</translation>
    </message>
    <message>
        <source>Click to add a node; drag from a node to another to add a member; Ctrl+drag a node to move it.</source>
        <translation>Clique para pôr um nó; arraste de um nó a outro para pôr uma barra; Ctrl+arraste um nó para movê-lo.</translation>
    </message>
    <message>
        <source>Load F (kg):</source>
        <translation>Carga F (kg):</translation>
    </message>
    <message>
        <source>Steel-bar weight (g):</source>
        <translation>Peso da barra de aço (g):</translation>
    </message>
    <message>
        <source>PVC weight (g):</source>
        <translation>Peso PVC (g):</translation>
    </message>
    <message>
        <source>Strand capacity (kg):</source>
        <translation>Resistência de um fio (kg):</translation>
    </message>
    <message>
        <source>Modulus E&apos; (kg/cm²):</source>
        <translation>Módulo E&apos; (kg/cm²):</translation>
    </message>
    <message>
        <source>Strand radius (cm):</source>
        <translation>Raio do fio (cm):</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>A&amp;brir…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>Save build &amp;sheet…</source>
        <translation>Salvar &amp;folha de montagem…</translation>
    </message>
    <message>
        <source>Load &amp;plot…</source>
        <translation>&amp;Gráfico da carga…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Move nodes by dragging</source>
        <translation>&amp;Mover nós arrastando</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>&amp;Ajustar à janela</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>Load F: %1</source>
        <translation>Carga F: %1</translation>
    </message>
    <message>
        <source>Strands: –</source>
        <translation>Fios: –</translation>
    </message>
    <message>
        <source>Failure load: –</source>
        <translation>Carga de ruptura: –</translation>
    </message>
    <message>
        <source>Failure load: %1 kg (%2)</source>
        <translation>Carga de ruptura: %1 kg (%2)</translation>
    </message>
    <message>
        <source>Failure load: no member carries a force</source>
        <translation>Carga de ruptura: nenhuma barra carregada</translation>
    </message>
    <message>
        <source>A strand property must be above zero.</source>
        <translation>As propriedades do fio devem ser maiores que zero.</translation>
    </message>
    <message>
        <source>Change strand</source>
        <translation>Alterar o fio</translation>
    </message>
    <message>
        <source>Move node %1</source>
        <translation>Mover o nó %1</translation>
    </message>
    <message>
        <source>There is a node named %1 already.</source>
        <translation>Já há um nó chamado %1.</translation>
    </message>
    <message>
        <source>A node needs a name.</source>
        <translation>Um nó precisa de um nome.</translation>
    </message>
    <message>
        <source>Rename node %1</source>
        <translation>Renomear o nó %1</translation>
    </message>
    <message>
        <source>Untitled truss</source>
        <translation>Treliça sem nome</translation>
    </message>
    <message>
        <source>%1[*] — Truss editor</source>
        <translation>%1[*] — Editor de treliças</translation>
    </message>
    <message>
        <source>Take over %1</source>
        <translation>Assumir %1</translation>
    </message>
    <message>
        <source>truss</source>
        <translation>trelica</translation>
    </message>
    <message>
        <source>Truss files (*.trelica.json *.json)</source>
        <translation>Arquivos de treliça (*.trelica.json *.json)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>sheet-%1.pdf</source>
        <translation>folha-%1.pdf</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The plot needs a load above zero.</source>
        <translation>O gráfico precisa de uma carga maior que zero.</translation>
    </message>
    <message>
        <source>load-%1.png</source>
        <translation>carga-%1.png</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;PDF document (*.pdf)</source>
        <translation>Imagem PNG (*.png);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>Could not save the truss to %1: %2</source>
        <translation>Não foi possível salvar a treliça em %1: %2</translation>
    </message>
    <message>
        <source>%1 is the truss&apos;s own file; choose another for the build sheet.</source>
        <translation>%1 é o próprio arquivo da treliça; escolha outro para a folha de montagem.</translation>
    </message>
    <message>
        <source>%1 is the truss&apos;s own file; choose another for the plot.</source>
        <translation>%1 é o próprio arquivo da treliça; escolha outro para o gráfico.</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Optimise shape…</source>
        <translation>&amp;Otimizar forma…</translation>
    </message>
    <message>
        <source>Optimise shape</source>
        <translation>Otimizar forma</translation>
    </message>
    <message>
        <source>template-%1.pdf</source>
        <translation>molde-%1.pdf</translation>
    </message>
    <message>
        <source>%1 is the truss&apos;s own file; choose another for the full-size template.</source>
        <translation>%1 é o próprio arquivo da treliça; escolha outro para o molde 1:1.</translation>
    </message>
    <message>
        <source>Full-size template</source>
        <translation>Molde 1:1</translation>
    </message>
    <message>
        <source>Save &amp;full-size template…</source>
        <translation>Salvar &amp;molde 1:1…</translation>
    </message>
    <message>
        <source>%1; the file could not be opened: %2</source>
        <translation>%1; não foi possível abrir o arquivo: %2</translation>
    </message>
    <message>
        <source>Build sheet saved in %1</source>
        <translation>Folha de montagem salva em %1</translation>
    </message>
    <message>
        <source>Load plot saved in %1</source>
        <translation>Gráfico da carga salvo em %1</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Recuperar alterações não salvas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to draw…</source>
        <translation>&amp;Como desenhar…</translation>
    </message>
    <message>
        <source>&amp;What the drawing shows…</source>
        <translation>&amp;O que o desenho mostra…</translation>
    </message>
    <message>
        <source>Student&apos;s &amp;guide…</source>
        <translation>&amp;Guia do estudante…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Sobre…</translation>
    </message>
    <message>
        <source>Safety factor:</source>
        <translation>Fator de segurança:</translation>
    </message>
    <message>
        <source>Whole stick length (cm):</source>
        <translation>Comprimento do fio inteiro (cm):</translation>
    </message>
    <message>
        <source>Whole stick mass (g):</source>
        <translation>Massa do fio inteiro (g):</translation>
    </message>
    <message>
        <source>Glue per joint (g):</source>
        <translation>Cola por nó (g):</translation>
    </message>
    <message>
        <source>&amp;Compare with…</source>
        <translation>&amp;Comparar com…</translation>
    </message>
    <message>
        <source>Colour by &amp;utilisation</source>
        <translation>Colorir pelo &amp;aproveitamento</translation>
    </message>
    <message>
        <source>Efficiency: –</source>
        <translation>Eficiência: –</translation>
    </message>
    <message>
        <source>Strands: %1, spaghetti: %2 cm, total weight: %3 g</source>
        <translation>Fios: %1, macarrão: %2 cm, peso total: %3 g</translation>
    </message>
    <message>
        <source>Efficiency: %1 (failure load / total weight, both in kg)</source>
        <translation>Eficiência: %1 (carga de ruptura / peso total, ambos em kg)</translation>
    </message>
    <message>
        <source>The safety factor must be above zero.</source>
        <translation>O fator de segurança precisa ser maior que zero.</translation>
    </message>
    <message>
        <source>%1: cannot be read (it is not a regular file)</source>
        <translation>%1: não pode ser lido (não é um arquivo comum)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its name is not valid text in the system&apos;s character encoding. Rename the file and open it again.</source>
        <translation>%1 não pode ser aberto: seu nome não é texto válido na codificação de caracteres do sistema. Renomeie o arquivo e abra-o de novo.</translation>
    </message>
    <message>
        <source>The safety factor must be from 0.1 to 100.</source>
        <translation>O fator de segurança precisa ser de 0,1 a 100.</translation>
    </message>
</context>
<context>
    <name>trelicas::editor::HelpTexts</name>
    <message>
        <source>How to draw</source>
        <translation>Como desenhar</translation>
    </message>
    <message>
        <source>Add a node</source>
        <translation>Pôr um nó</translation>
    </message>
    <message>
        <source>Click an empty place (it snaps to 0.5 cm; hold Shift not to snap).</source>
        <translation>Clique num lugar vazio (ele se ajusta a 0,5 cm; segure Shift para não ajustar).</translation>
    </message>
    <message>
        <source>Add a member</source>
        <translation>Pôr uma barra</translation>
    </message>
    <message>
        <source>Drag from one node to another; to an empty place, a new node comes with it; Esc cancels.</source>
        <translation>Arraste de um nó até outro; até um lugar vazio, um nó novo vem junto; Esc cancela.</translation>
    </message>
    <message>
        <source>Move a node</source>
        <translation>Mover um nó</translation>
    </message>
    <message>
        <source>Ctrl+drag it, or Edit → Move nodes by dragging (M).</source>
        <translation>Ctrl+arraste o nó, ou Editar → Mover nós arrastando (M).</translation>
    </message>
    <message>
        <source>Pin, roller, load, name</source>
        <translation>Apoio fixo, apoio móvel, carga, nome</translation>
    </message>
    <message>
        <source>Right-click the node.</source>
        <translation>Clique com o botão direito no nó.</translation>
    </message>
    <message>
        <source>Exact coordinates</source>
        <translation>Coordenadas exatas</translation>
    </message>
    <message>
        <source>Double-click the node.</source>
        <translation>Clique duplo no nó.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select a node or member (click it, or its row in the table) and press Delete.</source>
        <translation>Selecione um nó ou uma barra (clique nele, ou na sua linha da tabela) e tecle Delete.</translation>
    </message>
    <message>
        <source>Zoom, pan, fit</source>
        <translation>Ampliar, mover a vista, ajustar</translation>
    </message>
    <message>
        <source>The wheel; drag an empty place or with the middle button; Ctrl+0.</source>
        <translation>A roda do mouse; arraste um lugar vazio ou use o botão do meio; Ctrl+0.</translation>
    </message>
    <message>
        <source>Undo, redo</source>
        <translation>Desfazer, refazer</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+Shift+Z: every edit, a whole drag as one step.</source>
        <translation>Ctrl+Z, Ctrl+Shift+Z: cada edição, um arraste inteiro como um passo só.</translation>
    </message>
    <message>
        <source>What the drawing shows</source>
        <translation>O que o desenho mostra</translation>
    </message>
    <message>
        <source>Red member</source>
        <translation>Barra vermelha</translation>
    </message>
    <message>
        <source>In tension: it is pulled.</source>
        <translation>Tracionada: é puxada.</translation>
    </message>
    <message>
        <source>Blue member</source>
        <translation>Barra azul</translation>
    </message>
    <message>
        <source>In compression: it is pushed, and may buckle.</source>
        <translation>Comprimida: é empurrada e pode flambar.</translation>
    </message>
    <message>
        <source>Member&apos;s width</source>
        <translation>Largura da barra</translation>
    </message>
    <message>
        <source>As many strands as it needs, drawn as the main window draws them.</source>
        <translation>Tantos fios quanto ela precisa, desenhados como na janela principal.</translation>
    </message>
    <message>
        <source>e=</source>
        <translation>e=</translation>
    </message>
    <message>
        <source>The member&apos;s force in kg; negative in compression.</source>
        <translation>O esforço da barra em kg; negativo na compressão.</translation>
    </message>
    <message>
        <source>b=</source>
        <translation>b=</translation>
    </message>
    <message>
        <source>The number of spaghetti strands the member needs.</source>
        <translation>O número de fios de macarrão de que a barra precisa.</translation>
    </message>
    <message>
        <source>Yellow underlay</source>
        <translation>Fundo amarelo</translation>
    </message>
    <message>
        <source>The member that fails first as the load grows.</source>
        <translation>A barra que rompe primeiro quando a carga cresce.</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>The pin support: it holds the node in place.</source>
        <translation>O apoio fixo: segura o nó no lugar.</translation>
    </message>
    <message>
        <source>Triangle on circles</source>
        <translation>Triângulo sobre círculos</translation>
    </message>
    <message>
        <source>The roller support: it holds the node up and lets it slide.</source>
        <translation>O apoio móvel: sustenta o nó e o deixa deslizar.</translation>
    </message>
    <message>
        <source>Arrow F</source>
        <translation>Seta F</translation>
    </message>
    <message>
        <source>The load, at the loaded node, downwards.</source>
        <translation>A carga, no nó carregado, para baixo.</translation>
    </message>
    <message>
        <source>Grey member</source>
        <translation>Barra cinza</translation>
    </message>
    <message>
        <source>Not sized yet: the panel says why.</source>
        <translation>Ainda não dimensionada: o painel diz por quê.</translation>
    </message>
    <message>
        <source>Dashed green</source>
        <translation>Verde tracejado</translation>
    </message>
    <message>
        <source>The shape a shape search found, before it is applied.</source>
        <translation>A forma que a otimização encontrou, antes de ser aplicada.</translation>
    </message>
    <message>
        <source>Student&apos;s guide</source>
        <translation>Guia do estudante</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Sizes spaghetti truss bridges, member by member.</source>
        <translation>Dimensiona pontes treliçadas de macarrão, barra por barra.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: anyone may use, copy, change and share it. It uses Qt and MPFR under the LGPL, as shared libraries.</source>
        <translation>Software livre sob a licença MIT: qualquer pessoa pode usar, copiar, modificar e distribuir. Usa Qt e MPFR sob a LGPL, como bibliotecas compartilhadas.</translation>
    </message>
</context>
<context>
    <name>trelicas::editor::MemberTableModel</name>
    <message>
        <source>Member</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation>Comprimento (cm)</translation>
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
        <source>Use (%)</source>
        <translation>Uso (%)</translation>
    </message>
</context>
<context>
    <name>trelicas::editor::PromptTexts</name>
    <message>
        <source>Open truss</source>
        <translation>Abrir treliça</translation>
    </message>
    <message>
        <source>Truss files (*.trelica.json *.json);;All files (*)</source>
        <translation>Arquivos de treliça (*.trelica.json *.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>The truss &quot;%1&quot; has changes that are not saved. Save them?</source>
        <translation>A treliça &quot;%1&quot; tem alterações não salvas. Salvá-las?</translation>
    </message>
    <message>
        <source>Save an incomplete truss</source>
        <translation>Salvar uma treliça incompleta</translation>
    </message>
    <message>
        <source>%1

The file can be saved, but it opens again and trelicas-calc reads it only once the truss is complete. Save it anyway?</source>
        <translation>%1

O arquivo pode ser salvo, mas só volta a abrir, e o trelicas-calc só o lê, quando a treliça estiver completa. Salvar assim mesmo?</translation>
    </message>
    <message>
        <source>Truss editor</source>
        <translation>Editor de treliças</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Nó %1</translation>
    </message>
    <message>
        <source>x (cm):</source>
        <translation>x (cm):</translation>
    </message>
    <message>
        <source>y (cm):</source>
        <translation>y (cm):</translation>
    </message>
    <message>
        <source>Rename node</source>
        <translation>Renomear nó</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>The program is ending, and the truss &quot;%1&quot; has changes that are not saved. Save them?</source>
        <translation>O programa vai fechar, e a treliça &quot;%1&quot; tem alterações não salvas. Salvá-las?</translation>
    </message>
    <message>
        <source>Keep for the next start</source>
        <translation>Guardar para a próxima vez</translation>
    </message>
    <message>
        <source>Kept changes are offered again the next time the program starts.</source>
        <translation>As alterações guardadas são oferecidas de novo na próxima vez que o programa abrir.</translation>
    </message>
    <message>
        <source>Recover unsaved trusses</source>
        <translation>Recuperar treliças não salvas</translation>
    </message>
    <message>
        <source>When the program last ended, these trusses had changes that were not saved:

%1

Open them as they were?</source>
        <translation>Quando o programa fechou da última vez, estas treliças tinham alterações não salvas:

%1

Abri-las como estavam?</translation>
    </message>
    <message>
        <source>Ask again later</source>
        <translation>Perguntar depois</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar com</translation>
    </message>
</context>
<context>
    <name>trelicas::editor::ShapeSearchDialog</name>
    <message>
        <source>Keep the left-right symmetry</source>
        <translation>Manter a simetria entre esquerda e direita</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Optimise shape</source>
        <translation>Otimizar forma</translation>
    </message>
    <message>
        <source>half the truss&apos;s height</source>
        <translation>metade da altura da treliça</translation>
    </message>
    <message>
        <source>Load F (kg):</source>
        <translation>Carga F (kg):</translation>
    </message>
    <message>
        <source>Safety factor:</source>
        <translation>Fator de segurança:</translation>
    </message>
    <message>
        <source>Move limit (cm each way):</source>
        <translation>Limite de movimento (cm para cada lado):</translation>
    </message>
    <message>
        <source>Stopping with the best shape so far…</source>
        <translation>Parando com a melhor forma até agora…</translation>
    </message>
    <message>
        <source>%1 must be above 0.</source>
        <translation>%1 deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Load F:</source>
        <translation>Carga F:</translation>
    </message>
    <message>
        <source>Move limit:</source>
        <translation>Limite de movimento:</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message numerus="yes">
        <source>Searching… %n shapes tried.</source>
        <translation>
            <numerusform>Buscando… %n forma testada.</numerusform>
            <numerusform>Buscando… %n formas testadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n shapes: the best shape so far.</source>
        <translation>
            <numerusform>Parado após %n forma: a melhor forma até agora.</numerusform>
            <numerusform>Parado após %n formas: a melhor forma até agora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n shapes tried.</source>
        <translation>
            <numerusform>Concluído: %n forma testada.</numerusform>
            <numerusform>Concluído: %n formas testadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kg (%2)</source>
        <translation>%1 kg (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Spaghetti (cm)</source>
        <translation>Macarrão (cm)</translation>
    </message>
    <message>
        <source>Strands</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>Peso (g)</translation>
    </message>
    <message>
        <source>Failure load</source>
        <translation>Carga de ruptura</translation>
    </message>
    <message>
        <source>Saves %1 cm of spaghetti (%2 %).</source>
        <translation>Economiza %1 cm de macarrão (%2 %).</translation>
    </message>
    <message>
        <source>No lighter shape found: applying keeps the truss as it is.</source>
        <translation>Nenhuma forma mais leve encontrada: aplicar mantém a treliça como está.</translation>
    </message>
    <message>
        <source>Least spaghetti for the load</source>
        <translation>Menos macarrão para a carga</translation>
    </message>
    <message>
        <source>Greatest load for a maximum weight</source>
        <translation>Maior carga para um peso máximo</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Maximum weight (g):</source>
        <translation>Peso máximo (g):</translation>
    </message>
    <message>
        <source>Maximum weight:</source>
        <translation>Peso máximo:</translation>
    </message>
    <message>
        <source>No single move of one coordinate by 0.01 cm improves it: a local minimum on the grid, not a proof of the global one.</source>
        <translation>Nenhum movimento de uma só coordenada por 0,01 cm a melhora: um mínimo local na grade, não uma prova do global.</translation>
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
        <source>Holds %1 kg within %2 g.</source>
        <translation>Suporta %1 kg com %2 g.</translation>
    </message>
    <message>
        <source>No stronger shape found: applying keeps the truss as it is.</source>
        <translation>Nenhuma forma mais forte encontrada: aplicar mantém a treliça como está.</translation>
    </message>
</context>
<context>
    <name>trelicas::editor::TrussAdapter</name>
    <message>
        <source>Node %1 hangs on one member and can turn about its other end.</source>
        <translation>O nó %1 está preso a uma só barra e pode girar em torno da outra ponta dela.</translation>
    </message>
    <message>
        <source>No nodes yet: click an empty place to add one.</source>
        <translation>Ainda não há nós: clique num lugar vazio para pôr um.</translation>
    </message>
    <message>
        <source>Node %1 is joined to no member.</source>
        <translation>O nó %1 não está ligado a nenhuma barra.</translation>
    </message>
    <message numerus="yes">
        <source>Members missing for the truss to be stable: %n.</source>
        <translation>
            <numerusform>Falta %n barra para ser estável.</numerusform>
            <numerusform>Faltam %n barras para ser estável.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Members too many, so the truss is statically indeterminate: %n.</source>
        <translation>
            <numerusform>Sobra %n barra: estaticamente indeterminada.</numerusform>
            <numerusform>Sobram %n barras: estaticamente indeterminada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Member %1 has zero length: its nodes stand at the same place.</source>
        <translation>A barra %1 tem comprimento zero: seus nós estão no mesmo lugar.</translation>
    </message>
    <message>
        <source>No pin support yet: right-click a node to choose it.</source>
        <translation>Ainda falta o apoio fixo: clique com o botão direito num nó para escolhê-lo.</translation>
    </message>
    <message>
        <source>No roller support yet: right-click a node to choose it.</source>
        <translation>Ainda falta o apoio móvel: clique com o botão direito num nó para escolhê-lo.</translation>
    </message>
    <message>
        <source>No loaded node yet: right-click a node to choose it.</source>
        <translation>Ainda falta o nó carregado: clique com o botão direito num nó para escolhê-lo.</translation>
    </message>
    <message>
        <source>The pin and the roller are at the same node.</source>
        <translation>O apoio fixo e o móvel estão no mesmo nó.</translation>
    </message>
    <message>
        <source>Could not save the load plot to %1: %2</source>
        <translation>Não foi possível salvar o gráfico de cargas em %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The truss has %n nodes; at most %1 can be saved and read.</source>
        <translation>
            <numerusform>A treliça tem %n nó; no máximo %1 podem ser salvos e lidos.</numerusform>
            <numerusform>A treliça tem %n nós; no máximo %1 podem ser salvos e lidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The truss has %n members; at most %1 can be saved and read.</source>
        <translation>
            <numerusform>A treliça tem %n barra; no máximo %1 podem ser salvas e lidas.</numerusform>
            <numerusform>A treliça tem %n barras; no máximo %1 podem ser salvas e lidas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>trelicas::editor::TrussCanvas</name>
    <message>
        <source>Delete member</source>
        <translation>Excluir barra</translation>
    </message>
    <message>
        <source>Delete node</source>
        <translation>Excluir nó</translation>
    </message>
    <message>
        <source>Add node %1</source>
        <translation>Pôr o nó %1</translation>
    </message>
    <message>
        <source>Add member %1</source>
        <translation>Pôr a barra %1</translation>
    </message>
    <message>
        <source>Move node %1</source>
        <translation>Mover o nó %1</translation>
    </message>
    <message>
        <source>Pin support</source>
        <translation>Apoio fixo</translation>
    </message>
    <message>
        <source>Pin at %1</source>
        <translation>Apoio fixo em %1</translation>
    </message>
    <message>
        <source>Roller support</source>
        <translation>Apoio móvel</translation>
    </message>
    <message>
        <source>Roller at %1</source>
        <translation>Apoio móvel em %1</translation>
    </message>
    <message>
        <source>Loaded node</source>
        <translation>Nó carregado</translation>
    </message>
    <message>
        <source>Load at %1</source>
        <translation>Carga em %1</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Coordinates…</source>
        <translation>Coordenadas…</translation>
    </message>
    <message>
        <source>grid: %1 cm</source>
        <translation>grade: %1 cm</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>0 to 100 % of what its strands carry at the load</source>
        <translation>0 a 100 % do que os seus fios suportam na carga</translation>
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
        <source>fails first as the load grows</source>
        <translation>rompe primeiro quando a carga cresce</translation>
    </message>
</context>
</TS>
