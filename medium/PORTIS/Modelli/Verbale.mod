; modello del verbale
[Modello]
Righe=40
