#!/usr/bin/env bash
# Writes the damaged media of the end-to-end damaged-media case: one copy of the assembled sample
# medium per fault, each damaged in one way, under OUT (in the build tree).
#   make_damaged_media.sh MEDIUM OUT
# Prints the media's names, one a line, in the order the case runs them.
set -euo pipefail
src=$1 out=$2
rm -rf "$out"; mkdir -p "$out"
lst=TOPOGRAFIA/Topografia.lst
medium() { # NAME: a fresh copy of the sample medium, printed
  cp -a "$src" "$out/$1"; echo "$1"
}
crlf() { printf '%s\r\n' "$@"; }
garbage() { head -c "$2" /dev/urandom > "$1"; }
truncate_to() { head -c "$2" "$1" > "$1.part" && mv "$1.part" "$1"; }
set_line() { # FILE KEY VALUE: the line KEY=... becomes KEY=VALUE (the first one)
  KEY=$2 VALUE=$3 perl -0pi -e 's/^\Q$ENV{KEY}\E=[^\r\n]*/$ENV{KEY}=$ENV{VALUE}/m' "$1"
}

# The catalogue.
medium inst-missing >/dev/null; rm "$out/inst-missing/Inst.ini"; echo inst-missing
medium inst-empty >/dev/null; : > "$out/inst-empty/Inst.ini"; echo inst-empty
medium inst-garbage >/dev/null; garbage "$out/inst-garbage/Inst.ini" 4096; echo inst-garbage
medium inst-nul-bytes >/dev/null; head -c 2048 /dev/zero > "$out/inst-nul-bytes/Inst.ini"; echo inst-nul-bytes
medium inst-numitem-huge >/dev/null; set_line "$out/inst-numitem-huge/Inst.ini" NumItem 2000000000; echo inst-numitem-huge
medium inst-numitem-text >/dev/null; set_line "$out/inst-numitem-text/Inst.ini" NumItem sette; echo inst-numitem-text
medium inst-bad-date >/dev/null; set_line "$out/inst-bad-date/Inst.ini" Date 'marzo'; echo inst-bad-date
# The backgrounds and a product picture.
medium bmp-pres-missing >/dev/null; rm "$out/bmp-pres-missing/ImgCD/Sfondo/sf_pres.bmp"; echo bmp-pres-missing
medium bmp-pres-truncated >/dev/null; truncate_to "$out/bmp-pres-truncated/ImgCD/Sfondo/sf_pres.bmp" 3000; echo bmp-pres-truncated
medium bmp-pres-header-only >/dev/null; truncate_to "$out/bmp-pres-header-only/ImgCD/Sfondo/sf_pres.bmp" 20; echo bmp-pres-header-only
medium bmp-pres-garbage >/dev/null; garbage "$out/bmp-pres-garbage/ImgCD/Sfondo/sf_pres.bmp" 65536; echo bmp-pres-garbage
medium bmp-picture-truncated >/dev/null; truncate_to "$out/bmp-picture-truncated/TOPOGRAFIA/D.bmp" 500; echo bmp-picture-truncated
# An AutoCAD menu set folder with a non-numeric release code, and a menu list with a bad mode.
medium acad-set-name >/dev/null; mv "$out/acad-set-name/M_ACAD/MA012ACAD_2010" "$out/acad-set-name/M_ACAD/MAxyzACAD_2010"; echo acad-set-name
medium acad-bad-mode >/dev/null
for f in "$out"/acad-bad-mode/M_ACAD/*/*.lst; do perl -pi -e 's/^(File1=[^,]*,[^,]*,)-?\d+/${1}abc/' "$f"; done
echo acad-bad-mode
# The installation of Velto Topografia.
medium bmp-inst-missing >/dev/null; rm "$out/bmp-inst-missing/ImgCD/Sfondo/sf_inst.bmp"; echo bmp-inst-missing
medium bmp-inst-truncated >/dev/null; truncate_to "$out/bmp-inst-truncated/ImgCD/Sfondo/sf_inst.bmp" 3000; echo bmp-inst-truncated
medium lst-missing >/dev/null; rm "$out/lst-missing/$lst"; echo lst-missing
medium lst-garbage >/dev/null; garbage "$out/lst-garbage/$lst" 4096; echo lst-garbage
medium mode-text >/dev/null; perl -pi -e 's/^(File2=ICO_D\.ico,ICO_D\.ico,)0/${1}zero/' "$out/mode-text/$lst"; echo mode-text
medium question-comma >/dev/null
perl -pi -e 's/Sostituire le impostazioni di Velto Topografia con quelle nuove\?/Sostituire, se vuoi, le impostazioni?/' "$out/question-comma/$lst"; echo question-comma
medium dir-count-huge >/dev/null; set_line "$out/dir-count-huge/$lst" 'Dir#' 2000000000; echo dir-count-huge
medium max-count-huge >/dev/null; set_line "$out/max-count-huge/$lst" 'Max#' 2000000000; echo max-count-huge
medium source-long-path >/dev/null
deep=$(printf 'cartella_molto_lunga_%02d/' $(seq 1 14))
mkdir -p "$out/source-long-path/TOPOGRAFIA/$deep"
cp "$out"/source-long-path/TOPOGRAFIA/Support/* "$out/source-long-path/TOPOGRAFIA/$deep"
perl -pi -e 's/^Dir5=Supporto,Support\\,/Dir5=Supporto,'"${deep//\//\\\\}"',/' "$out/source-long-path/$lst"
echo source-long-path
medium source-missing >/dev/null; rm "$out/source-missing/TOPOGRAFIA/Help/Topografia.htm"; echo source-missing
# Sound media for the faults of the target: a read-only target file, a target file held open by
# another program, a full target volume (the case prepares the target before each of them).
medium target-readonly
medium target-held
medium volume-full
