<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
</TS>
