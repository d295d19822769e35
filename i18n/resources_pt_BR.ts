<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
  <name></name>
  <message id="trad.Fechar"><source/><translation>Fechar</translation></message>
</context>
</TS>
