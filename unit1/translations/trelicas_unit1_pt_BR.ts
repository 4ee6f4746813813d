<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CheckNotice</name>
    <message>
        <source>The static check confirms these strands: failure predicted at %1 kg.</source>
        <translation>A verificação estática confirma estes fios: ruptura prevista em %1 kg.</translation>
    </message>
    <message>
        <source>Warning: by statics, the bridge built with these strands breaks at about %1 kg (member %2). To carry %3 kg, build it with the strands of the &lt;a href=&quot;%6&quot;&gt;build sheet&lt;/a&gt; (%4 strands, %5 g).</source>
        <translation>Atenção: pela estática, a ponte montada com estes fios rompe com cerca de %1 kg (barra %2). Para aguentar %3 kg, monte com os fios da &lt;a href=&quot;%6&quot;&gt;folha de montagem&lt;/a&gt; (%4 fios, %5 g).</translation>
    </message>
</context>
</TS>
