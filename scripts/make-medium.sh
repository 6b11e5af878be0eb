#!/usr/bin/env bash
# Writes the text files of the sample medium (medium/): the installation catalogue Inst.ini, each
# product's description, installation data and the files that data installs (settings files,
# CAD.INI, toolbar template, drivers, line types, models, sample data), the handheld setup
# description, autorun.inf, the read-me files, the AutoCAD menu sets (M_ACAD, by
# scripts/make-medium-acad.sh) and the installation guide (PDF, by scripts/make-guide-pdf.py).
# The pictures and icons are drawn by scripts/make-pictures.sh; the products' programs are
# stand-ins that the cross build puts on the assembled medium.
#
# Product display names are not written here: they are read by product code from
# resources/products.def, the one place where they are chosen.
# Every text file on the medium is Windows-1252 with CR LF line ends.
set -euo pipefail
export LC_ALL=C.UTF-8
ROOT=$(cd "$(dirname "$0")/.." && pwd)
M="$ROOT/medium"
DEF="$ROOT/resources/products.def"
mkdir -p "$M"

# name CODE -> display name from products.def
name() {
  local n
  n=$(sed -n "s/^VELTO_PRODUCT(\"$1\", *\"\(.*\)\")[[:space:]]*$/\1/p" "$DEF")
  [ -n "$n" ] || { echo "product code $1 not found in $DEF" >&2; exit 1; }
  printf '%s' "$n"
}
# win FILE : standard input (UTF-8, LF) -> FILE (Windows-1252, CR LF)
win() {
  mkdir -p "$(dirname "$1")"
  iconv -f UTF-8 -t CP1252 | sed 's/$/\r/' > "$1"
}

EDATE=15-03-2017; EBUILT=17.1; EVERSION=2017

# code | folder | platform | lst | exe | ini | dbwork | ts2d | tps | version (thousandths) | build | date | subtitle
PRODUCTS=$(cat <<'T'
D|TOPOGRAFIA|W32|Topografia.lst|VTopo.exe|Topografia.ini|Dati|1|0|20000|20.1.7|03-2017|Rilievo, calcolo e restituzione grafica del territorio
F|CATASTO|W32|Catasto.lst|VCatasto.exe|Catasto.ini|Pratiche|0|0|20000|20.1.4|03-2017|Atti di aggiornamento catastale
P|STRADE|W32|Strade.lst|VStrade.exe|Strade.ini|Progetti|1|1|4100|4.10.2|02-2017|Progettazione stradale: planimetria, profilo e sezioni
E|ESPROPRI|W32|Espropri.lst|VEspropri.exe|Espropri.ini|Dati|0|1|13000|13.0.9|03-2017|Piani particellari di esproprio e indennità
R|Sondra|W32|Reti.lst|VReti.exe|Reti.ini|Reti|0|0|13000|13.0.5|01-2017|Progetto e verifica di reti idriche e fognarie
K|PORTIS|W32|Cantiere.lst|VCantiere.exe|Cantiere.ini|Cantieri|0|0|1000|1.0.3|03-2017|Contabilità e giornale dei lavori, anche sul palmare
WXP|PALMARE|WM|Palmare.lst|VPalm.exe|VeltoPalmare.ini|Rilievi|0|0||2.1.0|03-2017|Il rilievo in campagna sul computer palmare
T
)

# ---------------------------------------------------------------- Inst.ini
{
  echo "; Velto - catalogo dei prodotti presenti sul CD di installazione"
  echo "[GENERAL]"
  echo "Date=$EDATE"
  echo "Built=$EBUILT"
  echo "Version=$EVERSION"
  echo
  echo "[OBJECT]"
  echo "NumItem=$(printf '%s\n' "$PRODUCTS" | wc -l)"
  i=0
  while IFS='|' read -r code dir plat lst exe ini db t2 tp ver built data sub; do
    i=$((i+1)); echo "Item$i=$(name "$code")"
  done <<< "$PRODUCTS"
  while IFS='|' read -r code dir plat lst exe ini db t2 tp ver built data sub; do
    echo
    echo "[$(name "$code")]"
    echo "sub=$sub"
    echo "platform=$plat"
    echo "dir=$dir"
    echo "lst=$lst"
    echo "exe=$exe"
    echo "ini=$ini"
    echo "dbwork=$db"
    echo "ts2d=$t2"
    echo "tps=$tp"
  done <<< "$PRODUCTS"
} | win "$M/Inst.ini"

# ---------------------------------------------------------------- installation data and the files it lists
# Each product's installation data (lst) and the files it copies, as a product of its group has them.
# A directory entry is: file section, source sub-path, target folder (%1 program folder, %2 data
# folder), category, product filter, and a sixth field the installer does not read. A file entry
# is: source, target, mode, question|default, unused, product filter. The modes used:
#   -1 delete a file of an earlier release      0 copy, replacing           1 copy when missing
#    2 ask before replacing (12: likewise, only when on the medium)        3 back up, then replace
#   10 copy when missing, only when on the medium (missing ones are skipped without a warning)
# The entry numbers carry the folders the installed program is told about: for the "FNDPC" group
# 3 drivers, 4 help, 5 support, 6 sections, 7 line types, 22-27 drawings, temporary files,
# downloads, monographs, text output, measurements; for "GREB" 3 drivers, 4 support, 5 line types,
# 6 drawings, 7 text output, 8 temporary files. The program itself (exe) is not kept here: the cross
# build copies its demonstration stand-in into the product's folder on the assembled medium.

# vtext THOUSANDTHS -> version text with two decimals ("20.00")
vtext() { local h=$(( ($1 + 5) / 10 )); printf '%d.%02d' $((h / 100)) $((h % 100)); }

# lst_write FILE CODE VERSION BUILT DATA < directory entries and file sections
lst_write() {
  local body total
  body=$(cat)
  total=$(printf '%s\n' "$body" | grep -cE '^File[0-9]+=[^,]*,[^,]*,[0-9]')
  {
    echo "; $(name "$2") - dati di installazione"
    echo "[GENERAL]"
    if [ -n "$3" ]; then echo "Versione=$(vtext "$3")"; fi
    echo "Built=$4"
    echo "Data=$5"
    echo "TotalFile=$total"
    echo "TotalDimMb=1"
    echo "; elenco delle cartelle e dei file da installare"
    printf '%s\n' "$body"
  } | win "$1"
}

# release YEAR -> the AutoCAD release number of that year's version
release() {
  case $1 in 2000|2002) echo 15;; 2004|2005|2006) echo 16;; 2007|2008|2009) echo 17;;
    2010|2011|2012) echo 18;; 2013|2014) echo 19;; *) echo 20;; esac
}

# cad_ini FILE CODE BASE : the product's CAD settings, with a hook key for each AutoCAD release it
# supports and the font compatibility values (C2 not yet compatible, so the question is asked)
cad_ini() {
  {
    echo "; $(name "$2") - impostazioni per AutoCAD"
    echo "[AGGANCIO]"
    for y in 2000 2002 2004 2005 2006 2007 2008 2009 2010 2011 2012 2013 2014 2015; do
      echo "_ACAD$y=$3R$(release $y).arx"
    done
    for y in 2004 2005 2006 2007 2008 2009 2010 2011 2012 2013 2014 2015; do echo "_ACLT$y=${3}LT.mnu"; done
    echo "[Compatibilita]"
    echo "C1=Velto CAD§Txt.fnt§1"
    echo "C2=AutoCAD R14§romans.shx§0"
    echo "C3=AutoCAD LT 97§romans.shx§1"
    echo "C5=AutoCAD 2000§txt.shx§1"
    echo "[VARIE]"
    echo "Unita=metri"
    echo "Scala=500"
  } | win "$1"
}

# program_files CODE DIR INI TS2D TPS BUTTONS... : settings file, CAD.INI, toolbar template and read-me
program_files() {
  local code=$1 dir=$2 ini=$3 t2=$4 tp=$5; shift 5
  local n; n=$(name "$code")
  {
    echo "; $n - impostazioni del programma"
    echo "[General]"
    echo "Lingua=ITA"
    echo "[Varie]"
    echo "Decimali=3"
    echo "UnitaAngolare=gon"
    if [ "$t2" = 1 ]; then
      echo "[TESTI-SEZIONI2D]"
      echo "Titolo=SEZIONE N."
      echo "Distanze=DISTANZE PARZIALI"
      echo "Quote=QUOTE DEL TERRENO"
    fi
    if [ "$tp" = 1 ]; then
      echo "[TESTI-PLANIMETRIA-SEZIONI]"
      echo "Titolo=PLANIMETRIA CON TRACCIA DELLE SEZIONI"
      echo "Scala=SCALA 1:500"
    fi
  } | win "$M/$dir/$ini"
  cad_ini "$M/$dir/CAD.INI" "$code" "$base"
  {
    echo "; $n - barre degli strumenti"
    echo "[Barre]"
    echo "Numero=2"
    echo "Barra1=Disegno"
    echo "Barra2=Calcolo"
    echo "[Disegno]"
    echo "Posizione=Alto"
    echo "Pulsanti=Punto|Linea|Testo|Quota"
    echo "[Calcolo]"
    echo "Posizione=Sinistra"
    local IFS='|'
    echo "Pulsanti=$*"
  } | win "$M/$dir/toolsB_$code.ini"
  win "$M/$dir/Leggimi.txt" <<T
$n - note di installazione
$(printf '%*s' ${#n} '' | tr ' ' '=')=========================

Il programma si avvia dal collegamento "$n" sul desktop o dal
gruppo "$n" del menu Programmi.

Le impostazioni del programma sono nel file $ini della cartella
di installazione; un aggiornamento conserva le cartelle di lavoro
scelte dall'utente.
T
}

# prototypes DIR FILE... : drawing prototypes (.rif) in the product folder
prototypes() {
  local dir=$1; shift
  for f in "$@"; do
    printf '; prototipo di disegno %s\n[Prototipo]\nScala=500\nUnita=metri\nLayer=0\n' "$f" | win "$M/$dir/$f"
  done
}

# line_types DIR : the line types, hatch patterns and text font of the product
line_types() {
  win "$M/$1/Tipi/Linee.lin" <<'T'
*CONFINE,Confine catastale ____ . ____ . ____
A,12.7,-2.54,0,-2.54
*RECINZIONE,Recinzione __ x __ x __
A,6.35,-3.175,0,-3.175
T
  win "$M/$1/Tipi/Tratti.pat" <<'T'
*TERRENO,Terreno vegetale
45, 0,0, 0,3.175
*MURATURA,Muratura
45, 0,0, 0,1.5875
135, 0,0, 0,1.5875
T
  win "$M/$1/Tipi/Txt.fnt" <<'T'
; caratteri dei testi del disegno
[Font]
Nome=romans.shx
Altezza=2.5
Fattore=0.8
T
}

# driver DIR FILE MODEL : an instrument driver
driver() { printf '[Strumento]\nModello=%s\nPorta=COM1\nVelocita=9600\nFormato=GSI\n' "$3" | win "$M/$1/Drv/$2"; }

# page FILE TITLE : a help page
page() { printf '<html><head><title>%s</title></head>\n<body><h1>%s</h1>\n<p>Guida in linea del programma.</p></body></html>\n' "$2" "$2" | win "$1"; }

# sample FILE TEXT... : a small data file
sample() { local f=$1; shift; printf '%s\n' "$@" | win "$f"; }

while IFS='|' read -r code dir plat lst exe ini db t2 tp ver built data sub; do
  n=$(name "$code"); short=${n#Velto }; base=${exe%.exe}
  case $code in
  D|F|P)
    if [ "$code" = P ]; then picture=Imm_Ksel.Bmp; else picture=VL_Cop.Bmp; fi
    lst_write "$M/$dir/$lst" "$code" "$ver" "$built" "$data" <<T
Dir#=27
Dir1=Programma,,%1\,Programma,,
Dir2=Dati,Dati\,%2\,Dati di esempio,,
Dir3=Driver,Drv\,%1\Drv\,Driver degli strumenti,,
Dir4=Guida,Help\,%1\Help\,Guida in linea,,
Dir5=Supporto,Support\,%1\Support\,File di supporto,,
Dir6=Ksel,Ksel\,%1\Ksel\,Sezioni tipo,P,
Dir7=Tipi,Tipi\,%1\Tipi\,Tipi di linea e tratteggi,,
Dir8=Stampe,Stampe\,%1\Stampe\,Modelli di stampa,DFN,
; Dir9 - Dir21: non usate da questo programma
Dir22=Disegni,,%2\Disegni\,Disegni,,
Dir23=Tmp,,%1\Tmp\,File temporanei,,
Dir24=Download,,%1\Download\,Aggiornamenti,,
Dir25=Monografie,,%2\Monografie\,Monografie,,
Dir26=OutTxt,,%2\OutTxt\,File di testo,,
Dir27=Misurate,,%2\Misurate\,Misure,,

[Programma]
Max#=11
File1=$exe,$exe,0,,,
File2=ICO_$code.ico,ICO_$code.ico,0,,,
File3=$lst,$lst,0,,,
File4=$ini,$ini,2,Sostituire le impostazioni di $n con quelle nuove?|0,,
File5=CAD.INI,CAD.INI,1,,,
File6=Leggimi.txt,Leggimi.txt,0,,,
File7=Base.rif,Base.rif,1,,,
File8=Velto.rif,Velto.rif,1,,,
File9=Vlsez.rif,Vlsez.rif,1,,,
File10=Vlksel.rif,Vlksel.rif,1,,,
File11=${base}W95.dll,${base}W95.dll,-1,,,

[Dati]
Max#=1
File1=Esempio.dat,Esempio.dat,10,,,

[Driver]
Max#=3
File1=Leica.drv,Leica.drv,3,,,
File2=Topcon.drv,Topcon.drv,12,Sostituire il driver Topcon con quello nuovo?|1,,
File3=Trimble.drv,Trimble.drv,10,,,

[Guida]
Max#=2
File1=$short.htm,$short.htm,0,,,
File2=Rilievo.htm,Rilievo.htm,0,,,N

[Supporto]
Max#=1
File1=$picture,$picture,0,,,

[Ksel]
Max#=1
File1=Sezioni.ksl,Sezioni.ksl,2,Sostituire le sezioni tipo con quelle nuove?|1,,

[Tipi]
Max#=3
File1=Linee.lin,Linee.lin,1,,,
File2=Tratti.pat,Tratti.pat,1,,,
File3=Txt.fnt,Txt.fnt,2,Sostituire il font dei testi con quello nuovo?|1,,

[Stampe]
Max#=1
File1=Libretto.mod,Libretto.mod,3,,,

[Disegni]
Max#=0
[Tmp]
Max#=0
[Download]
Max#=0
[Monografie]
Max#=0
[OutTxt]
Max#=0
[Misurate]
Max#=0
T
    program_files "$code" "$dir" "$ini" "$t2" "$tp" Poligonale Celerimensura Volumi
    prototypes "$dir" Base.rif Velto.rif Vlsez.rif Vlksel.rif
    sample "$M/$dir/Dati/Esempio.dat" "; lavoro di esempio di $n" "[Lavoro]" "Nome=Esempio" "Comune=Pieve" "Punti=24"
    driver "$dir" Leica.drv "Leica TPS1200"
    driver "$dir" Topcon.drv "Topcon GPT-3000"
    page "$M/$dir/Help/$short.htm" "$n"
    page "$M/$dir/Help/Rilievo.htm" "$(name N)"
    line_types "$dir"
    if [ "$code" = P ]; then
      sample "$M/$dir/Ksel/Sezioni.ksl" "; sezioni tipo" "[Sezioni]" "Numero=2" "Sezione1=Tipo C1 extraurbana" "Sezione2=Tipo F2 locale"
    else
      sample "$M/$dir/Stampe/Libretto.mod" "; modello di stampa del libretto" "[Modello]" "Righe=40" "Colonne=8"
    fi
    ;;
  E|R)
    lst_write "$M/$dir/$lst" "$code" "$ver" "$built" "$data" <<T
Dir#=11
Dir1=Programma,,%1\,Programma,,
Dir2=Dati,Dati\,%2\,Dati di esempio,,
Dir3=Driver,Drv\,%1\Drv\,Driver delle periferiche,,
Dir4=Supporto,Support\,%1\Support\,File di supporto,,
Dir5=Tipi,Tipi\,%1\Tipi\,Tipi di linea e tratteggi,,
Dir6=Disegni,,%2\Disegni\,Disegni,,
Dir7=OutTxt,,%2\OutTxt\,File di testo,,
Dir8=Tmp,,%1\Tmp\,File temporanei,,
Dir10=Modelli,Modelli\,%1\Modelli\,Modelli di stampa,E,
Dir11=Condotte,Condotte\,%1\Condotte\,Materiali delle condotte,RB,

[Programma]
Max#=10
File1=$exe,$exe,0,,,
File2=ICO_$code.ico,ICO_$code.ico,0,,,
File3=$lst,$lst,0,,,
File4=$ini,$ini,2,Sostituire le impostazioni di $n con quelle nuove?|0,,
File5=CAD.INI,CAD.INI,1,,,
File6=Leggimi.txt,Leggimi.txt,0,,,
File7=DTM.rif,DTM.rif,1,,,
File8=DTMSez.rif,DTMSez.rif,1,,,
File9=Base.rif,Base.rif,1,,,
File10=${base}W95.dll,${base}W95.dll,-1,,,

[Dati]
Max#=1
File1=Esempio.dat,Esempio.dat,10,,,

[Driver]
Max#=3
File1=Plotter.drv,Plotter.drv,3,,,
File2=Tavoletta.drv,Tavoletta.drv,12,Sostituire il driver della tavoletta con quello nuovo?|1,,
File3=Stampante.drv,Stampante.drv,10,,,

[Supporto]
Max#=3
File1=Imm_${code}_I.Bmp,Imm_${code}_I.Bmp,0,,,
File2=Simboli_E.sym,Simboli.sym,0,,,E
File3=Simboli_R.sym,Simboli.sym,0,,,R

[Tipi]
Max#=3
File1=Linee.lin,Linee.lin,1,,,
File2=Tratti.pat,Tratti.pat,1,,,
File3=Txt.fnt,Txt.fnt,2,Sostituire il font dei testi con quello nuovo?|1,,

[Disegni]
Max#=0
[OutTxt]
Max#=0
[Tmp]
Max#=0

[Modelli]
Max#=2
File1=Decreto.mod,Decreto.mod,3,,,
File2=Notifica.mod,Notifica.mod,2,Sostituire il modello di notifica con quello nuovo?|0,,

[Condotte]
Max#=1
File1=Materiali.mat,Materiali.mat,1,,,
T
    program_files "$code" "$dir" "$ini" "$t2" "$tp" Modello Sezioni Profilo
    prototypes "$dir" DTM.rif DTMSez.rif Base.rif
    sample "$M/$dir/Dati/Esempio.dat" "; lavoro di esempio di $n" "[Lavoro]" "Nome=Esempio" "Comune=Pieve" "Tratti=12"
    driver "$dir" Plotter.drv "HP DesignJet 500"
    driver "$dir" Tavoletta.drv "Tavoletta A3"
    line_types "$dir"
    sample "$M/$dir/Support/Simboli_E.sym" "; simboli delle particelle espropriate" "[Simboli]" "Numero=3"
    sample "$M/$dir/Support/Simboli_R.sym" "; simboli di pozzetti e valvole" "[Simboli]" "Numero=5"
    if [ "$code" = R ]; then
      sample "$M/$dir/Condotte/Materiali.mat" "; materiali delle condotte" "[Materiali]" "PVC=150" "Ghisa=100" "PEAD=150"
    fi
    if [ "$code" = E ]; then
      sample "$M/$dir/Modelli/Decreto.mod" "; modello del decreto di esproprio" "[Modello]" "Righe=60"
      sample "$M/$dir/Modelli/Notifica.mod" "; modello della notifica alle ditte" "[Modello]" "Righe=30"
    fi
    ;;
  K|WXP)
    lst_write "$M/$dir/$lst" "$code" "$ver" "$built" "$data" <<T
Dir#=5
Dir1=Programma,,%1\,Programma,,
Dir2=Dati,Dati\,%2\,Dati di esempio,,
Dir3=Modelli,Modelli\,%1\Modelli\,Modelli di stampa,,
Dir5=Topografia,Topografia\,%1\Topografia\,Scambio dati con $(name D),D,

[Programma]
Max#=7
File1=$exe,$exe,0,,,
File2=ICO_$code.ico,ICO_$code.ico,0,,,
File3=$lst,$lst,0,,,
File4=$ini,$ini,2,Sostituire le impostazioni di $n con quelle nuove?|0,,
File5=CAD.INI,CAD.INI,1,,,
File6=Leggimi.txt,Leggimi.txt,0,,,
File7=${base}W95.dll,${base}W95.dll,-1,,,

[Dati]
Max#=2
File1=Esempio.dat,Esempio.dat,10,,,
File2=Archivio.dat,Archivio.dat,1,,,

[Modelli]
Max#=4
File1=Giornale.mod,Giornale.mod,3,,,
File2=Registro.mod,Registro.mod,12,Sostituire il modello del registro con quello nuovo?|1,,
File3=Verbale.mod,Verbale.mod,2,Sostituire il modello del verbale con quello nuovo?|1,,
File4=Perizia.mod,Perizia.mod,0,,,E

[Topografia]
Max#=1
File1=Scambio.ini,Scambio.ini,0,,,
T
    if [ "$code" = K ]; then
      program_files "$code" "$dir" "$ini" "$t2" "$tp" Giornale Misure Contabilita
    else
      # The handheld product's settings file is its setup description (written above).
      cad_ini "$M/$dir/CAD.INI" "$code" "$base"
      printf '; %s - barre degli strumenti\n[Barre]\nNumero=1\nBarra1=Rilievo\n[Rilievo]\nPulsanti=Scarica|Invia\n' "$n" |
        win "$M/$dir/toolsB_$code.ini"
      printf '%s - note di installazione\n\nIl programma per il palmare si installa con la voce\n"Installa l'"'"'applicazione sul computer palmare".\n' "$n" |
        win "$M/$dir/Leggimi.txt"
    fi
    sample "$M/$dir/Dati/Esempio.dat" "; lavoro di esempio di $n" "[Lavoro]" "Nome=Esempio" "Comune=Pieve"
    sample "$M/$dir/Dati/Archivio.dat" "; archivio" "[Archivio]" "Voci=0"
    sample "$M/$dir/Modelli/Giornale.mod" "; modello del giornale dei lavori" "[Modello]" "Righe=50"
    sample "$M/$dir/Modelli/Registro.mod" "; modello del registro di contabilità" "[Modello]" "Righe=50"
    sample "$M/$dir/Modelli/Verbale.mod" "; modello del verbale" "[Modello]" "Righe=40"
    sample "$M/$dir/Modelli/Perizia.mod" "; modello della perizia di stima" "[Modello]" "Righe=40"
    ;;
  esac
done <<< "$PRODUCTS"

# ---------------------------------------------------------------- descriptions (<code>.txt)
desc() { win "$M/$1/$2.txt"; }
desc TOPOGRAFIA D <<'T'
Il programma per il calcolo
e il disegno del rilievo:
libretti da stazione totale
e GPS, poligonali, piano
quotato, curve di livello,
profili e volumi di scavo.
Il disegno è già pronto per
la stampa e per AutoCAD.
T
desc CATASTO F <<'T'
Redazione degli atti di
aggiornamento catastale:
tipi mappali, frazionamenti
e particellari, verifica di
coordinate e superfici.
È possibile stampare i
modelli già pronti per la
presentazione all'ufficio.
T
desc STRADE P <<'T'
Progettazione stradale
completa: asse planimetrico
con clotoidi, profilo
longitudinale, sezioni
trasversali, diagramma delle
aree e computo dei movimenti
di terra. Verifiche di
visibilità e di velocità.
T
desc ESPROPRI E <<'T'
Gestione completa delle
procedure di esproprio:
piano particellare, elenco
delle ditte, calcolo delle
indennità, stampa dei
decreti e delle notifiche.
I dati catastali si usano
senza doverli riscrivere.
T
desc Sondra R <<'T'
Progetto e verifica di reti
idriche e fognarie: calcolo
di portate, pressioni e
velocità in ogni tratto,
profili delle condotte e
tabelle dei materiali.
Confronto immediato tra più
scenari di carico.
T
desc PORTIS K <<'T'
Il cantiere sotto controllo:
giornale dei lavori, misure,
stato di avanzamento e
contabilità della commessa.
Funziona anche sul palmare
del direttore dei lavori,
con le librerie .NET Compact
Framework già sul CD.
T
desc PALMARE WXP <<'T'
Il rilievo in campagna sul
computer palmare: punti
dalla stazione totale o dal
ricevitore GPS, codici,
schizzi e note. I dati
passano al PC con un clic,
già pronti per l'uso con
Velto Topografia.
T

# ---------------------------------------------------------------- handheld setup description
win "$M/PALMARE/VeltoPalmare.ini" <<T
[CEAppManager]
Version      = 1.0
Component    = $(name WXP)

[$(name WXP)]
Description  = $(name WXP) - rilievo in campagna per Pocket PC
Uninstall    = $(name WXP)
IconFile     = VeltoPalmare.ico
IconIndex    = 0
DeviceFile   = VPalm.exe
CabFiles     = VeltoPalmare.PPC2003_ARM.CAB,VeltoPalmare.WM5_ARMV4I.CAB
T

# ---------------------------------------------------------------- support installers' folders
win "$M/Utility/Microsoft .NET Framework 1.1/Leggimi.txt" <<'T'
Microsoft .NET Framework 1.1 - pacchetto ridistribuibile
========================================================

Questa cartella contiene il programma di installazione dotnetfx.exe,
necessario per eseguire Velto Cantiere sul personal computer.

L'installazione si avvia dal programma di installazione del CD
(voce "Installa librerie di supporto .NET Compact Framework" di
Velto Cantiere) oppure facendo doppio clic su dotnetfx.exe.
Se il componente è già presente sul computer non è necessario
installarlo di nuovo.
T
win "$M/WM_SUPPORT/CF 1.0 SP3/Leggimi.txt" <<'T'
Microsoft .NET Compact Framework 1.0 SP3
========================================

Questa cartella contiene il programma di installazione NCFSetup.exe
delle librerie .NET Compact Framework per i computer palmari
Pocket PC e Windows Mobile.

Prima di avviarlo collegare il palmare al computer e verificare che
ActiveSync (versione 3.0 o successiva) sia installato e in funzione:
le librerie vengono trasferite sul palmare alla prima sincronizzazione.
T

# ---------------------------------------------------------------- autorun.inf and LEGGIMI.TXT
win "$M/autorun.inf" <<'T'
[autorun]
open=Setup.exe
icon=Setup.exe,0
label=Velto 2017
T

{
cat <<T
VELTO 2017 - CD DI INSTALLAZIONE
Edizione $EBUILT del $EDATE
================================

Il programma di installazione parte da solo quando il CD viene inserito
nel lettore. Se l'avvio automatico è disattivato, aprire il CD con
Esplora risorse e fare doppio clic su Setup.exe.

Contenuto del CD
----------------
T
while IFS='|' read -r code dir plat lst exe ini db t2 tp ver built data sub; do
  printf '  %-28s %s\n' "$dir\\" "$(name "$code")"
done <<< "$PRODUCTS"
cat <<'T'
  ImgCD\                       immagini del programma di installazione
  Utility\                     Microsoft .NET Framework 1.1
  WM_SUPPORT\                  Microsoft .NET Compact Framework per palmari
  Guida all'installazione dei software Velto.pdf
                               la guida all'installazione (PDF)

Requisiti
---------
  - Windows 2000, XP, Vista, 7, 8 o 10;
  - per i menù di utility: AutoCAD® o AutoCAD LT® installato;
  - per Velto Palmare: ActiveSync 3.0 o successivo (Windows Mobile
    Device Center su Windows Vista e successivi).

Per installare un programma: selezionarlo nell'elenco "Software",
leggere la descrizione e scegliere "Installa l'applicazione" oppure
"Installa versione dimostrativa (DEMO)". La versione dimostrativa
funziona senza chiave di protezione, con alcune limitazioni.

Assistenza tecnica
------------------
Prima di contattare l'assistenza annotare il numero del CD che si
legge in "Informazioni sul CD-ROM".
T
} | win "$M/LEGGIMI.TXT"

# ---------------------------------------------------------------- AutoCAD menu sets (M_ACAD)
bash "$ROOT/scripts/make-medium-acad.sh" "$M"

# ---------------------------------------------------------------- installation guide
python3 "$ROOT/scripts/make-guide-pdf.py" "$M/Guida all'installazione dei software Velto.pdf"
echo "medium written in $M"
