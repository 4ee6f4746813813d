<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
</TS>
