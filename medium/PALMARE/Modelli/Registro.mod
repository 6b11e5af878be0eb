; modello del registro di contabilità
[Modello]
Righe=50
