<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CheckNotice</name>
    <message>
        <source>The static check confirms these strands: failure predicted at %1.</source>
        <extracomment>%1: the load it fails at, &quot;10,68 kg&quot;</extracomment>
        <translation>A verificação estática confirma estes fios: ruptura prevista em %1.</translation>
    </message>
    <message>
        <source>Warning: by statics, the bridge built with these strands breaks at about %1 (member %2). To carry %3, build it with the strands of the &lt;a href=&quot;%6&quot;&gt;build sheet&lt;/a&gt; (%4 strands, %5).</source>
        <extracomment>%1: the load it fails at, &quot;8,21 kg&quot;; %2: the member that fails, &quot;H–G&quot;; %3: the load typed, &quot;12,5 kg&quot;; %4: the sheet&apos;s strand total; %5: its total weight, &quot;273 g&quot;; %6: the link&apos;s target, kept as it is.</extracomment>
        <translation>Atenção: pela estática, a ponte montada com estes fios rompe com cerca de %1 (barra %2). Para aguentar %3, monte com os fios da &lt;a href=&quot;%6&quot;&gt;folha de montagem&lt;/a&gt; (%4 fios, %5).</translation>
    </message>
    <message>
        <source>Note: the load is zero, so every member&apos;s force is zero.</source>
        <translation>Atenção: a carga é zero, então o esforço de todas as barras é zero.</translation>
    </message>
    <message>
        <source>Note: the load is negative, so it acts upwards: every force and failure load here is for a load upwards.</source>
        <translation>Atenção: a carga é negativa, então atua para cima: os esforços e a carga de ruptura aqui são para uma carga para cima.</translation>
    </message>
    <message>
        <source>Note: member %1 needs %2 strands, over %3: is the load in kg, not in grams?</source>
        <extracomment>%1: the member, &quot;D–E&quot;; %2: its strands, &quot;1658&quot;; %3: the most a student would bundle, &quot;1.000&quot;</extracomment>
        <translation>Atenção: a barra %1 precisa de %2 fios, mais de %3: a carga está mesmo em kg, e não em gramas?</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Report saved to %1.</source>
        <translation>Relatório salvo em %1.</translation>
    </message>
</context>
<context>
    <name>trelicas::EditorModule</name>
    <message>
        <source>The truss editor cannot be started: %1</source>
        <translation>O editor de treliças não pode ser aberto: %1</translation>
    </message>
</context>
<context>
    <name>trelicas::TForm1</name>
    <message>
        <source>New truss…</source>
        <translation>Nova treliça…</translation>
    </message>
    <message>
        <source>Open truss…</source>
        <translation>Abrir treliça…</translation>
    </message>
    <message>
        <source>Edit as own truss</source>
        <translation>Editar como treliça própria</translation>
    </message>
    <message>
        <source>Open truss</source>
        <translation>Abrir treliça</translation>
    </message>
    <message>
        <source>Build sheet saved to %1.</source>
        <translation>Folha de montagem salva em %1.</translation>
    </message>
    <message>
        <source>Save build sheet…</source>
        <translation>Salvar folha de montagem…</translation>
    </message>
    <message>
        <source>Save build sheet</source>
        <translation>Salvar folha de montagem</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save full-size template…</source>
        <translation>Salvar molde 1:1…</translation>
    </message>
    <message>
        <source>Save full-size template</source>
        <translation>Salvar molde 1:1</translation>
    </message>
    <message>
        <source>Full-size template saved to %1.</source>
        <translation>Molde 1:1 salvo em %1.</translation>
    </message>
    <message>
        <source>Student&apos;s guide…</source>
        <translation>Guia do estudante…</translation>
    </message>
</context>
</TS>
