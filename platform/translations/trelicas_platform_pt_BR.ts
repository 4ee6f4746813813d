<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileReading</name>
    <message>
        <source>%1: cannot be read: No such file or directory</source>
        <translation>%1: não pode ser lido: arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>%1: cannot be read: Is a directory</source>
        <translation>%1: não pode ser lido: é uma pasta</translation>
    </message>
    <message>
        <source>%1: cannot be read: Permission denied</source>
        <translation>%1: não pode ser lido: permissão negada</translation>
    </message>
    <message>
        <source>%1: cannot be read: Too many levels of symbolic links</source>
        <translation>%1: não pode ser lido: níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: não pode ser lido: %2</translation>
    </message>
</context>
<context>
    <name>NumberRefusal</name>
    <message>
        <source>a comma</source>
        <translation>vírgula</translation>
    </message>
    <message>
        <source>a point</source>
        <translation>ponto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>&quot;%1&quot; não é um número inteiro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&quot;%1&quot; não é um número válido</translation>
    </message>
    <message>
        <source>; use %1 as the decimal separator</source>
        <translation>; use %1 como separador decimal</translation>
    </message>
</context>
<context>
    <name>ReportTarget</name>
    <message>
        <source>There is no program to open files with (xdg-open is not installed).</source>
        <translation>Não há um programa para abrir arquivos (xdg-open não está instalado).</translation>
    </message>
    <message>
        <source>No program is installed to open %1 files.</source>
        <translation>Nenhum programa está instalado para abrir arquivos %1.</translation>
    </message>
    <message>
        <source>The program that opens %1 files could not be started.</source>
        <translation>O programa que abre arquivos %1 não pôde ser iniciado.</translation>
    </message>
</context>
<context>
    <name>trelicas::FileReplacement</name>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>é somente para leitura</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept</source>
        <translation>seu dono e seu grupo não podem ser mantidos</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link in a shared folder</source>
        <translation>é um link simbólico de outro usuário numa pasta compartilhada</translation>
    </message>
</context>
</TS>
