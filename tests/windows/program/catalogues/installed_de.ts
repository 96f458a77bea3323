<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>brix::Help</name>
    <message>
        <source>Brix Help</source>
        <translation>Hilfe aus dem Datenordner</translation>
    </message>
</context>
</TS>
