#!/usr/bin/env bash
# Writes the text files of the sample medium (medium/): the installation catalogue Inst.ini, each
# product's description and installation data, the handheld setup description, autorun.inf, the
# read-me files, the AutoCAD menu sets (M_ACAD, by scripts/make-medium-acad.sh) and the
# installation guide (PDF, by scripts/make-guide-pdf.py).
# The pictures are drawn by scripts/make-pictures.sh.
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

# ---------------------------------------------------------------- installation data files
while IFS='|' read -r code dir plat lst exe ini db t2 tp ver built data sub; do
  {
    echo "; $(name "$code") - dati di installazione"
    echo "[GENERAL]"
    [ -n "$ver" ] && echo "Versione=$ver"
    echo "Built=$built"
    echo "Data=$data"
    echo "TotalFile=0"
    echo "TotalDimMb=0"
    echo "; elenco delle cartelle e dei file da installare"
    echo "Dir#=0"
  } | win "$M/$dir/$lst"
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
