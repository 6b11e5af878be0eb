; modello di stampa del libretto
[Modello]
Righe=40
Colonne=8
