; modello del decreto di esproprio
[Modello]
Righe=60
