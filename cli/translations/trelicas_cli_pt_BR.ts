<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <source>note: member %1 needs %2 strands, over 1,000; is the load in kg and are the coordinates in cm?</source>
        <translation>nota: a barra %1 precisa de %2 fios, mais de 1.000; a carga está em kg e as coordenadas em cm?</translation>
    </message>
    <message>
        <source>note: the loaded node lies %1 cm off the line of its two members; the truss is nearly a mechanism and its forces are huge</source>
        <translation>nota: o nó carregado está a %1 cm da reta das suas duas barras; a treliça é quase um mecanismo e os seus esforços são enormes</translation>
    </message>
</context>
<context>
    <name>SafetyFactor</name>
    <message>
        <source>&quot;%1&quot; is not a safety factor: it must be above zero</source>
        <translation>&quot;%1&quot; não é um fator de segurança: precisa ser maior que zero</translation>
    </message>
</context>
<context>
    <name>TrussCommand</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SafetyFactor</name>
    <message>
        <source>&quot;%1&quot; is not a safety factor: it must be above zero</source>
        <translation>&quot;%1&quot; não é um fator de segurança: precisa ser maior que zero</translation>
    </message>
</context>
</TS>
