<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>trelicas::CommandLine</name>
    <message>
        <source>Sizes a spaghetti truss in a window: pick a model, type the load and the two fixed weights, and press &quot;Calcular&quot;. trelicas-calc does the same without a window.</source>
        <translation>Dimensiona uma treliça de macarrão numa janela: escolha um modelo, digite a carga e os dois pesos fixos e pressione &quot;Calcular&quot;. O trelicas-calc faz o mesmo sem janela.</translation>
    </message>
    <message>
        <source>A truss file to open in the truss editor.</source>
        <translation>Um arquivo de treliça para abrir no editor de treliças.</translation>
    </message>
    <message>
        <source>trelicas: unknown option &apos;%1&apos;; a file whose name starts with &apos;-&apos; goes after --, as in: trelicas -- %1</source>
        <translation>trelicas: opção desconhecida &apos;%1&apos;; um arquivo cujo nome começa com &apos;-&apos; vem depois de --, como em: trelicas -- %1</translation>
    </message>
</context>
</TS>
