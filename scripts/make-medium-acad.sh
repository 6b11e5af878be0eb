#!/usr/bin/env bash
# Writes the AutoCAD menu sets of the sample medium: MEDIUM/M_ACAD/<set>/, one folder per AutoCAD or
# AutoCAD LT release, each with its menu list file (all four file sections, modes -1, 0, 1, 2 with
# questions, 3, 10 and 12), VELTO.SET, the family's menu velto1.mnu, its dialogs velto1.dcl, support
# files and a few blocks (drawing exchange files).
#
# A set's folder name carries the release code in characters 3 to 5 ("MA012..." AutoCAD 2010,
# "ML-08..." AutoCAD LT 2004); "ACAD_L" in characters 6 to 11 marks an LT set, whose caption in the
# main window is the text from character 13 on ("ML-08ACAD_LT2004" -> "Menù - AutoCAD® LT 2004"),
# and from character 11 on for a full set ("MA012ACAD_2010" -> "Menù - AutoCAD® 2010"). The full
# sets' names sort before the LT sets', so the main window lists them in two columns.
#
# usage: make-medium-acad.sh MEDIUM     (called by make-medium.sh)
# Every text file is Windows-1252 with CR LF line ends.
set -euo pipefail
export LC_ALL=C.UTF-8
M="$1/M_ACAD"
rm -rf "$M"
mkdir -p "$M"

# win FILE : standard input (UTF-8, LF) -> FILE (Windows-1252, CR LF)
win() {
  mkdir -p "$(dirname "$1")"
  iconv -f UTF-8 -t CP1252 | sed 's/$/\r/' > "$1"
}

# ---------------------------------------------------------------- blocks (drawing exchange files)
# dxf_block FILE DESCRIPTION ENTITIES... : a small ASCII drawing exchange file of lines and circles
# ("L x1 y1 x2 y2", "C x y r"), on layer VL_BLOCCHI.
dxf_block() {
  local file=$1 description=$2; shift 2
  {
    printf '999\n%s\n' "$description"
    printf '  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$INSBASE\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  0\nENDSEC\n'
    printf '  0\nSECTION\n  2\nENTITIES\n'
    local e
    for e in "$@"; do
      set -- $e
      case $1 in
        L) printf '  0\nLINE\n  8\nVL_BLOCCHI\n 10\n%s\n 20\n%s\n 30\n0.0\n 11\n%s\n 21\n%s\n 31\n0.0\n' "$2" "$3" "$4" "$5" ;;
        C) printf '  0\nCIRCLE\n  8\nVL_BLOCCHI\n 10\n%s\n 20\n%s\n 30\n0.0\n 40\n%s\n' "$2" "$3" "$4" ;;
      esac
    done
    printf '  0\nENDSEC\n  0\nEOF\n'
  } | win "$file"
}

blocks() {
  local d=$1
  dxf_block "$d/picchetto.dxf" "Velto - picchetto" "C 0.0 0.0 0.5" "L -0.5 0.0 0.5 0.0" "L 0.0 -0.5 0.0 0.5"
  dxf_block "$d/caposaldo.dxf" "Velto - caposaldo di livellazione" "C 0.0 0.0 1.0" "L -1.0 -1.0 1.0 -1.0" \
    "L 1.0 -1.0 0.0 1.0" "L 0.0 1.0 -1.0 -1.0"
  dxf_block "$d/vertice.dxf" "Velto - vertice trigonometrico" "L -1.0 -0.8 1.0 -0.8" "L 1.0 -0.8 0.0 1.0" \
    "L 0.0 1.0 -1.0 -0.8" "C 0.0 -0.2 0.15"
  dxf_block "$d/albero.dxf" "Velto - albero isolato" "C 0.0 0.0 1.5" "C 0.0 0.0 0.2"
}

# ---------------------------------------------------------------- the family's menu and its files
menu_full() {
  win "$1" <<'T'
//
//  Velto - menù di utility topografiche per AutoCAD
//  velto1.mnu - Velto Informatica S.r.l.
//
***MENUGROUP=VELTO1

***POP1
**VELTO
ID_Velto       [&Velto]
ID_Picchetto   [Inserisci &picchetto]^C^C_-insert;picchetto.dxf;\1;1;0;
ID_Caposaldo   [Inserisci &caposaldo]^C^C_-insert;caposaldo.dxf;\1;1;0;
ID_Vertice     [Inserisci &vertice trigonometrico]^C^C_-insert;vertice.dxf;\1;1;0;
ID_Albero      [Inserisci &albero]^C^C_-insert;albero.dxf;\1;1;0;
               [--]
ID_Quota       [&Quota di un punto]^C^C(vl_quota)
ID_Codici      [&Codici dei punti]^C^C(vl_codici)
ID_Impost      [&Impostazioni...]^C^C(vl_impostazioni)
               [--]
ID_Acad        [&Torna al menù di AutoCAD]^C^C_menu;acad;
T
}

menu_lt() {
  win "$1" <<'T'
//
//  Velto - menù di utility topografiche per AutoCAD LT
//  velto1.mnu - Velto Informatica S.r.l.
//
***MENUGROUP=VELTO1

***POP1
**VELTO
ID_Velto       [&Velto]
ID_Picchetto   [Inserisci &picchetto]^C^C_-insert;picchetto.dxf;\1;1;0;
ID_Caposaldo   [Inserisci &caposaldo]^C^C_-insert;caposaldo.dxf;\1;1;0;
ID_Vertice     [Inserisci &vertice trigonometrico]^C^C_-insert;vertice.dxf;\1;1;0;
ID_Albero      [Inserisci &albero]^C^C_-insert;albero.dxf;\1;1;0;
               [--]
ID_Quota       [&Coordinate di un punto]^C^C_id;
ID_Layer       [&Layer Velto]^C^C_script;vllayer;
ID_Stili       [&Stili di testo Velto]^C^C_script;vlstili;
               [--]
ID_Acad        [&Torna al menù di AutoCAD LT]^C^C_menu;aclt;
T
}

dialogs() {
  win "$1" <<'T'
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
T
}

support_full() {
  local d=$1
  win "$d/velto1.mnl" <<'T'
;; velto1.mnl - caricato da AutoCAD insieme al menù velto1
(if (findfile "vlutil.lsp") (load "vlutil"))
(princ "\nMenù Velto caricato.")
(princ)
T
  win "$d/vlutil.lsp" <<'T'
;; vlutil.lsp - comandi dei menù Velto
(defun vl_quota (/ p)
  (if (setq p (getpoint "\nPunto da quotare: "))
    (command "_text" p (getvar "TEXTSIZE") 0 (rtos (caddr p) 2 3)))
  (princ))
(defun vl_codici (/ dcl)
  (setq dcl (load_dialog "velto1.dcl"))
  (if (new_dialog "vl_codici" dcl) (start_dialog))
  (unload_dialog dcl)
  (princ))
(defun vl_impostazioni (/ dcl)
  (setq dcl (load_dialog "velto1.dcl"))
  (if (new_dialog "vl_impostazioni" dcl) (start_dialog))
  (unload_dialog dcl)
  (princ))
(princ)
T
  win "$d/acaddoc.lsp" <<'T'
;; acaddoc.lsp - caricato da AutoCAD all'apertura di ogni disegno
(if (findfile "vlutil.lsp") (load "vlutil"))
(princ)
T
}

support_lt() {
  local d=$1
  win "$d/vlstili.scr" <<'T'
_-style VL_TESTI romans.shx 0 1 0 _n _n _n
_-style VL_QUOTE romans.shx 0 0.8 0 _n _n _n
T
  win "$d/vlscala.scr" <<'T'
_ltscale 500
_dimscale 500
T
  win "$d/vllayer.scr" <<'T'
_-layer _n VL_PUNTI,VL_QUOTE,VL_TESTI,VL_BLOCCHI _c 1 VL_PUNTI _c 3 VL_QUOTE _c 7 VL_TESTI _c 5 VL_BLOCCHI 
T
}

velto_files() {
  local d=$1
  win "$d/vlconfig.ini" <<'T'
; Velto - impostazioni dei menù per AutoCAD
[Menu]
Scala=500
AltezzaTesti=2.5
ScriviQuote=1
LayerPunti=VL_PUNTI
LayerQuote=VL_QUOTE
T
  win "$d/vlcodici.txt" <<'T'
PS	picchetto di stazione
CS	caposaldo
VT	vertice trigonometrico
AL	albero isolato
SP	spigolo di fabbricato
CF	confine
T
  win "$d/Leggimi Velto.txt" <<'T'
MENÙ VELTO PER AUTOCAD
======================

Il menù Velto aggiunge ad AutoCAD i comandi per inserire i simboli
del rilievo (picchetti, capisaldi, vertici, alberi), quotare i punti
e impostare scala e testi del disegno.

Per caricarlo: comando _menuload, pulsante "Sfoglia", file velto1.mnu
nella cartella dei file di supporto di AutoCAD, pulsante "Carica".
I blocchi si trovano nella cartella indicata durante l'installazione,
già aggiunta ai percorsi di ricerca dei file di supporto.
T
  printf '[VELTO]\nVersione=2017\nMenu=velto1\nBlocchi=picchetto,caposaldo,vertice,albero\nCodici=vlcodici.txt\n' |
    win "$d/VELTO.SET"
}

# ---------------------------------------------------------------- the menu list files
# list FILE TITLE CODACAD OLDMNU INSTDIR INSTDIRSUP KIND(full|lt|lt95)
list() {
  local file=$1 title=$2 cod=$3 old=$4 dir=$5 sup=$6 kind=$7
  {
    echo "; Velto - menù di utility per $title"
    echo "[GENERAL]"
    echo "CodACAD=$cod"
    echo "Title=$title"
    echo "OldMnu=$old"
    echo "NewMnu=velto1.mnu"
    echo "InstDir=$dir"
    echo "InstDirSup=$sup"
    echo
    echo "; cartella di installazione di AutoCAD"
    echo "[ACAD]"
    if [ "$kind" = lt95 ]; then
      echo "Max#=3"
    else
      echo "Max#=2"
    fi
    echo "File1=VELTO.SET,VELTO.SET,1"
    echo "File2=vlmenu.old,vlmenu.old,-1"
    [ "$kind" = lt95 ] && echo "File3=VLACLT3.mnu,VLACLT3.mnu,0"
    echo
    echo "; cartella dei file di supporto di AutoCAD"
    echo "[SUPPORT]"
    echo "Max#=5"
    echo "File1=velto1.mnu,velto1.mnu,0"
    echo "File2=velto1.dcl,velto1.dcl,0"
    if [ "$kind" = full ]; then
      echo "File3=velto1.mnl,velto1.mnl,3"
      echo "File4=vlutil.lsp,vlutil.lsp,1"
      echo "File5=acaddoc.lsp,acaddoc.lsp,2,Sostituire il file acaddoc.lsp (avvio dei comandi Velto a ogni disegno)?|0"
    else
      echo "File3=vlstili.scr,vlstili.scr,3"
      echo "File4=vlscala.scr,vlscala.scr,1"
      echo "File5=vllayer.scr,vllayer.scr,2,Sostituire lo script dei layer Velto (vllayer.scr)?|1"
    fi
    echo
    echo "; cartella dei programmi Velto"
    echo "[VELTO]"
    echo "Max#=3"
    echo "File1=vlconfig.ini,vlconfig.ini,2,Sostituire le impostazioni dei menù Velto (vlconfig.ini)?|0"
    echo "File2=Leggimi Velto.txt,Leggimi Velto.txt,0"
    echo "File3=vlcodici.txt,vlcodici.txt,10"
    echo
    echo "; cartella dei blocchi"
    echo "[BLOCKS]"
    echo "Max#=4"
    echo "File1=picchetto.dxf,picchetto.dxf,0"
    echo "File2=caposaldo.dxf,caposaldo.dxf,1"
    echo "File3=vertice.dxf,vertice.dxf,12,Sostituire il blocco vertice.dxf?|1"
    echo "File4=albero.dxf,albero.dxf,10"
  } | win "$file"
}

# folder | list file | title | CodACAD | OldMnu | InstDir | InstDirSup | kind
SETS=$(cat <<'T'
MA003ACAD_14|Velto14.lst|AutoCAD 14|ACAD14|acad.mnu|%prg%\AutoCAD R14|%prg%\AutoCAD R14\Support|full
MA004ACAD_2000|Velto2000.lst|AutoCAD 2000|ACAD2000|acad.mnu|%prg%\ACAD2000|%prg%\ACAD2000\Support|full
MA012ACAD_2010|Velto2010.lst|AutoCAD 2010|ACAD2010|acad.cuix|%prg%\AutoCAD 2010|%apd%\Autodesk\AutoCAD 2010\R18.0\ita\Support|full
ML-02ACAD_LT95|VeltoLT95.lst|AutoCAD LT 95|ACLT95|aclt.mnu|%prg%\AutoCAD LT 95|%prg%\AutoCAD LT 95\Support|lt95
ML-03ACAD_LT97|VeltoLT97.lst|AutoCAD LT 97|ACLT97|aclt.mnu|%prg%\AutoCAD LT 97|%prg%\AutoCAD LT 97\Support|lt
ML-08ACAD_LT2004|VeltoLT2004.lst|AutoCAD LT 2004|ACLT2004|acadlt.mnu|%prg%\AutoCAD LT 2004|%apd%\Autodesk\AutoCAD LT 2004\R9\ita\Support|lt
T
)

while IFS='|' read -r folder lst title cod old dir sup kind; do
  d="$M/$folder"
  mkdir -p "$d"
  list "$d/$lst" "$title" "$cod" "$old" "$dir" "$sup" "$kind"
  if [ "$kind" = full ]; then
    menu_full "$d/velto1.mnu"
    support_full "$d"
  else
    menu_lt "$d/velto1.mnu"
    support_lt "$d"
  fi
  if [ "$kind" = lt95 ]; then
    # AutoCAD LT 95 loads the family's menu as the partial menu group VLACLT3.
    sed -e 's/VELTO1/VLACLT3/' -e 's/velto1\.mnu/VLACLT3.mnu/' "$d/velto1.mnu" > "$d/VLACLT3.mnu"
  fi
  dialogs "$d/velto1.dcl"
  velto_files "$d"
  blocks "$d"
done <<< "$SETS"
echo "menu sets written in $M"
