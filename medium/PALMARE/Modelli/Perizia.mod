; modello della perizia di stima
[Modello]
Righe=40
