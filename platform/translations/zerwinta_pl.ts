<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>TExcept</name>
    <message>
        <source>An error occurred while the program was running:</source>
        <translation>Podczas działania programu wystąpił błąd:</translation>
    </message>
</context>
</TS>
