; modello del giornale dei lavori
[Modello]
Righe=50
