<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>OptimizeCommand</name>
    <message>
        <source>%1 must be above 0, not &apos;%2&apos;</source>
        <translation>%1 deve ser maior que 0, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: não pode ser lido</translation>
    </message>
    <message>
        <source>--fixed names the unknown node &apos;%1&apos;</source>
        <translation>--fixed cita o nó desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Interrupted: the lightest shape found so far is given</source>
        <translation>Interrompido: a forma mais leve encontrada até agora é a dada</translation>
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
        <translation>Peso (g)</translation>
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
</context>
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
    <name>trelicas::CalcCommand</name>
    <message>
        <source>%1 &apos;%2&apos; is the same file as %3 &apos;%4&apos;</source>
        <translation>%1 &apos;%2&apos; é o mesmo arquivo que %3 &apos;%4&apos;</translation>
    </message>
</context>
</TS>
