// velto1.dcl - finestre di dialogo dei menù Velto
vl_impostazioni : dialog {
  label = "Velto - Impostazioni";
  : edit_box { key = "scala";   label = "Scala del disegno    1:"; edit_width = 8; }
  : edit_box { key = "altezza"; label = "Altezza dei testi (mm):"; edit_width = 8; }
  : toggle   { key = "quote";   label = "Scrivi la quota accanto ai punti"; }
  ok_cancel;
}
vl_codici : dialog {
  label = "Velto - Codici dei punti";
  : list_box { key = "codici"; width = 40; height = 12; }
  ok_only;
}
