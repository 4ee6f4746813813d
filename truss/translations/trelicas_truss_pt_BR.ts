<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Calculation</name>
    <message>
        <source>&quot;%1&quot; is out of range: a member would need more than 2147483647 strands</source>
        <translation>&quot;%1&quot; está fora do intervalo: uma barra precisaria de mais de 2147483647 fios</translation>
    </message>
</context>
<context>
    <name>DesignCheck</name>
    <message>
        <source>a member would need more than 2147483647 strands</source>
        <translation>uma barra precisaria de mais de 2147483647 fios</translation>
    </message>
</context>
</TS>
