; modello della notifica alle ditte
[Modello]
Righe=30
