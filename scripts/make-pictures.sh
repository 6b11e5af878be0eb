#!/usr/bin/env bash
# Draws every picture of the installer and of the sample medium, reproducibly, with ImageMagick
# and the DejaVu fonts (Debian: imagemagick, fonts-dejavu-core, fonts-dejavu-extra, python3).
#
#   resources/pictures/   pictures compiled into the program: button strip, close button, splash,
#                         decorations of the main window's empty detail area, the program's icon
#   medium/ImgCD/Sfondo/  window backgrounds read from the medium
#   medium/<folder>/      product cover pictures (<code>.bmp, 150 x 200), the programs' icons
#                         (ICO_<code>.ico, 32 x 32 and 16 x 16) and the opening pictures the
#                         installed programs show (Support/<name>.Bmp, 96 x 60)
#
# Every bitmap is 24-bit, uncompressed, bottom-up (BMP3). Magenta (255,0,255) marks the pixels that
# the windows cut away (window regions) or leave transparent (image controls); every magenta edge is
# hard, and the anti-aliased edges blend into the picture's own colours, never into magenta.
# The icon (Setup.ico) holds 16, 32 and 48 pixel images, 32-bit with alpha.
#
# Palette: navy #0f2a4a / #1b4272, teal #1d8796, orange accent #e8912d, light blue-grey bodies.
set -euo pipefail
export LC_ALL=C
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PIC="$ROOT/resources/pictures"
SF="$ROOT/medium/ImgCD/Sfondo"
W0=$(mktemp -d)
trap 'rm -rf "$W0"' EXIT
mkdir -p "$PIC" "$SF"
command -v convert >/dev/null || { echo "ImageMagick (convert) is needed" >&2; exit 1; }

FD=/usr/share/fonts/truetype/dejavu
FONT_B=$FD/DejaVuSans-Bold.ttf
FONT_R=$FD/DejaVuSans.ttf
FONT_C=$FD/DejaVuSansCondensed.ttf
FONT_CB=$FD/DejaVuSansCondensed-Bold.ttf
for f in "$FONT_B" "$FONT_R" "$FONT_C" "$FONT_CB"; do
  [ -f "$f" ] || { echo "missing font $f (apt-get install fonts-dejavu-core fonts-dejavu-extra)" >&2; exit 1; }
done
NAVY_D='#0f2a4a'; NAVY='#1b4272'; TEAL='#1d8796'; ORANGE='#e8912d'

# ---------------------------------------------------------------------------------------------
# Helpers in Python (standard library only)
cat > "$W0/contours.py" <<'PY'
# Topographic contour lines of a smooth synthetic terrain, anti-aliased, as a PGM alpha mask.
# usage: contours.py W H seed levels linewidth out.pgm
import sys, math, random
# usage: contours.py W H seed levels width out.pgm
W, H, seed, levels, lw = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5])
out = sys.argv[6]
rnd = random.Random(seed)
bumps = []
for i in range(9):
    bumps.append((rnd.uniform(-0.2, 1.2) * W, rnd.uniform(-0.2, 1.2) * H,
                  rnd.uniform(0.12, 0.35) * max(W, H), rnd.uniform(-1.0, 1.0)))
def h(x, y):
    s = 0.0
    for bx, by, r, a in bumps:
        dx = (x - bx) / r; dy = (y - by) / r
        s += a * math.exp(-(dx * dx + dy * dy))
    s += 0.15 * math.sin(x / W * 3.1 + y / H * 1.7)
    return s
buf = bytearray(W * H)
for y in range(H):
    row = y * W
    for x in range(W):
        v = h(x, y) * levels
        gx = (h(x + 0.5, y) - h(x - 0.5, y)) * levels
        gy = (h(x, y + 0.5) - h(x, y - 0.5)) * levels
        g = math.hypot(gx, gy) + 1e-9
        k = math.floor(v + 0.5)
        d = abs(v - k) / g
        width = lw * (1.8 if int(k) % 5 == 0 else 1.0)
        a = 1.0 - d / width
        if a > 0:
            buf[row + x] = int(min(1.0, a) * 255)
with open(out, 'wb') as f:
    f.write(b'P5 %d %d 255\n' % (W, H))
    f.write(buf)
PY

cat > "$W0/icons.py" <<'PY'
import sys
# White line-art emblems (MVG) for a K x K box.
# usage: icons.py NAME K   (theodolite, pin, road, bigroad, parcels, expro, network, crane, handheld)
# icons.py NAME K  -> MVG drawing (white line art) for a box of K x K pixels
name, K = sys.argv[1], float(sys.argv[2])
def p(x, y): return f"{x*K:.1f},{y*K:.1f}"
out = []
W = lambda w: f"stroke-width {w*K:.2f}"
if name == 'theodolite':
    out += ["fill none", "stroke white", W(0.028), "stroke-linecap round",
            f"line {p(.5,.60)} {p(.34,.84)}", f"line {p(.5,.60)} {p(.5,.87)}", f"line {p(.5,.60)} {p(.66,.84)}",
            "stroke none", "fill white",
            f"roundrectangle {p(.38,.56)} {p(.62,.61)} {.01*K:.1f},{.01*K:.1f}",
            f"roundrectangle {p(.42,.51)} {p(.58,.555)} {.01*K:.1f},{.01*K:.1f}",
            # standards (U)
            f"path 'M {p(.41,.51)} L {p(.41,.33)} L {p(.45,.33)} L {p(.45,.47)} L {p(.55,.47)} L {p(.55,.33)} L {p(.59,.33)} L {p(.59,.51)} Z'",
            # telescope, slightly tilted
            f"path 'M {p(.31,.40)} L {p(.67,.355)} L {p(.68,.405)} L {p(.32,.45)} Z'",
            f"path 'M {p(.67,.345)} L {p(.72,.34)} L {p(.73,.41)} L {p(.68,.415)} Z'",
            f"circle {p(.5,.40)} {p(.5,.445)}",
            "fill none", "stroke white", W(0.012), f"line {p(.46,.29)} {p(.54,.285)}",
            ]
elif name == 'pin':
    out += ["fill none", "stroke white", W(0.02),
            f"ellipse {p(.5,.74)} {.26*K:.1f},{.07*K:.1f} 0,360",
            "stroke rgba(255,255,255,0.6)", W(0.014),
            f"ellipse {p(.5,.74)} {.36*K:.1f},{.11*K:.1f} 200,340",
            "stroke none", "fill white",
            f"path 'M {p(.5,.76)} C {p(.42,.62)} {p(.30,.52)} {p(.30,.40)} A {.2*K:.1f},{.2*K:.1f} 0 1 1 {p(.70,.40)} C {p(.70,.52)} {p(.58,.62)} {p(.5,.76)} Z'",
            "fill #1d6f8a", f"circle {p(.5,.40)} {p(.5,.47)}",
            ]
elif name in ('road', 'bigroad'):
    # a road seen in perspective: a bent centre line, its width shrinking towards the horizon
    import math
    P = [(.50, .86), (.52, .62), (.30, .48), (.60, .16)]
    if name == 'bigroad':
        P = [(.30, 1.02), (.50, .70), (.55, .45), (.92, .30)]
    def bez(t):
        u = 1 - t
        return tuple(u*u*u*P[0][i] + 3*u*u*t*P[1][i] + 3*u*t*t*P[2][i] + t*t*t*P[3][i] for i in (0, 1))
    def edges(scale):
        L, R, C = [], [], []
        n = 60
        for i in range(n + 1):
            t = i / n
            x, y = bez(t)
            x2, y2 = bez(min(t + .01, 1)); x1, y1 = bez(max(t - .01, 0))
            dx, dy = x2 - x1, y2 - y1; d = math.hypot(dx, dy) or 1
            nx, ny = -dy / d, dx / d
            w = ((.23 if name == 'road' else .27) * (1 - t) ** 1.2 + .015) * scale
            L.append((x + nx * w, y + ny * w)); R.append((x - nx * w, y - ny * w)); C.append((x, y))
        return L, R, C
    L, R, C = edges(1.0)
    out += ["stroke none", "fill white", "polygon " + " ".join(p(*q) for q in L + R[::-1])]
    if name == 'bigroad':
        L2, R2, _ = edges(0.9)
        out += ["fill #1a2b42", "polygon " + " ".join(p(*q) for q in L2 + R2[::-1])]
    out += ["fill #e8912d"]
    n = len(C) - 1
    for i in range(0, n - 4, 6):
        a, b = C[i], C[i + 3]
        t = i / n; w = .02 * (1 - t) + .003
        dx, dy = b[0] - a[0], b[1] - a[1]; d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d * w, dx / d * w
        out.append(f"polygon {p(a[0]+nx,a[1]+ny)} {p(b[0]+nx*.7,b[1]+ny*.7)} {p(b[0]-nx*.7,b[1]-ny*.7)} {p(a[0]-nx,a[1]-ny)}")
elif name == 'parcels':
    out += ["fill none", "stroke white", W(0.022), "stroke-linejoin round",
            f"polygon {p(.18,.30)} {p(.52,.22)} {p(.82,.34)} {p(.78,.74)} {p(.40,.80)} {p(.20,.66)}",
            f"polyline {p(.52,.22)} {p(.48,.52)} {p(.20,.66)}",
            f"polyline {p(.48,.52)} {p(.80,.55)}",
            f"polyline {p(.48,.52)} {p(.40,.80)}",
            "stroke none", "fill rgba(245,176,102,0.9)",
            f"polygon {p(.52,.22)} {p(.82,.34)} {p(.80,.55)} {p(.48,.52)}",
            "fill white"] + [f"circle {p(x,y)} {p(x+.028,y)}" for x, y in
            [(.18,.30),(.52,.22),(.82,.34),(.78,.74),(.40,.80),(.20,.66),(.48,.52),(.80,.55)]]
elif name == 'expro':
    out += ["fill none", "stroke white", W(0.02),
            f"rectangle {p(.20,.24)} {p(.80,.76)}",
            f"line {p(.20,.50)} {p(.80,.50)}", f"line {p(.50,.24)} {p(.50,.76)}",
            "stroke none", "fill rgba(245,176,102,0.9)", f"rectangle {p(.52,.26)} {p(.78,.48)}",
            "fill none", "stroke white", W(0.045),
            f"line {p(.12,.58)} {p(.88,.40)}",
            "stroke #1b4272", W(0.02), "stroke-dasharray " + f"{.04*K:.1f} {.03*K:.1f}",
            f"line {p(.12,.58)} {p(.88,.40)}"]
elif name == 'network':
    pts = [(.20,.30),(.45,.22),(.74,.30),(.32,.55),(.62,.52),(.24,.78),(.52,.80),(.80,.72)]
    edges = [(0,1),(1,2),(0,3),(1,4),(2,4),(3,4),(3,5),(4,6),(4,7),(5,6),(6,7)]
    out += ["fill none", "stroke white", W(0.022)]
    out += [f"line {p(*pts[a])} {p(*pts[b])}" for a, b in edges]
    out += ["stroke #1b4272", W(0.014), "fill white"]
    out += [f"circle {p(x,y)} {p(x+.05,y)}" for x, y in pts]
    out += ["fill rgba(245,176,102,1)", f"circle {p(*pts[4])} {p(pts[4][0]+.065,pts[4][1])}"]
elif name == 'crane':
    out += ["fill none", "stroke white", W(0.022), "stroke-linejoin round",
            f"line {p(.34,.84)} {p(.34,.18)}", f"line {p(.42,.84)} {p(.42,.18)}",
            f"polyline {p(.34,.80)} {p(.42,.72)} {p(.34,.64)} {p(.42,.56)} {p(.34,.48)} {p(.42,.40)} {p(.34,.32)} {p(.42,.24)}",
            f"line {p(.16,.24)} {p(.86,.24)}", f"line {p(.16,.30)} {p(.86,.30)}",
            f"polyline {p(.38,.18)} {p(.38,.10)}", f"line {p(.38,.10)} {p(.16,.24)}", f"line {p(.38,.10)} {p(.80,.24)}",
            f"line {p(.72,.30)} {p(.72,.56)}", f"line {p(.24,.84)} {p(.56,.84)}",
            "stroke none", "fill rgba(245,176,102,1)", f"rectangle {p(.66,.56)} {p(.78,.64)}",
            "fill white", f"rectangle {p(.16,.30)} {p(.26,.38)}"]
elif name == 'handheld':
    out += ["fill none", "stroke white", W(0.03),
            f"roundrectangle {p(.30,.14)} {p(.70,.86)} {.06*K:.1f},{.06*K:.1f}",
            W(0.016), f"rectangle {p(.36,.22)} {p(.64,.60)}",
            "stroke none", "fill white", f"circle {p(.5,.73)} {p(.5,.78)}",
            "fill none", "stroke rgba(245,176,102,1)", W(0.02),
            f"polyline {p(.39,.52)} {p(.46,.40)} {p(.53,.46)} {p(.61,.30)}",
            ]
print("\n".join(out))
PY

# Window outline: big rounded corners top-left and bottom-right, small ones at the other two.
leaf() {
  python3 - "$@" <<'PY'
import sys
W,H,R,r,i = (float(a) for a in sys.argv[1:6])
x0,y0,x1,y1 = i, i, W-i, H-i
R2, r2 = max(R-i,0.5), max(r-i,0.5)
print(f"path 'M {x0+R2},{y0} L {x1-r2},{y0} A {r2},{r2} 0 0 1 {x1},{y0+r2} L {x1},{y1-R2} A {R2},{R2} 0 0 1 {x1-R2},{y1} "
      f"L {x0+r2},{y1} A {r2},{r2} 0 0 1 {x0},{y1-r2} L {x0},{y0+R2} A {R2},{R2} 0 0 1 {x0+R2},{y0} Z'")
PY
}

# bg W H BAND OUT KIND   (KIND: pres | inst | small | warn)
bg() {
  local W=$1 H=$2 BAND=$3 OUT=$4 KIND=$5
  local RB=22 RS=10
  local t=$(mktemp -d)
  local outer=$(leaf $W $H $RB $RS 0) inner=$(leaf $W $H $RB $RS 2)
  local top='#f8fbfd' bot='#e2eaf2' btop='#eef4f9' bmid='#dae6f1' bbot='#c4d6e7' cc='#b3c9de' line=$TEAL acc=$ORANGE
  if [ "$KIND" = warn ]; then
    top='#fffdf6'; bot='#f7eed8'; btop='#fff8e6'; bmid='#f9e8bd'; bbot='#f0d593'; cc='#e3cb8e'; line='#d9822a'; acc=$NAVY
  fi
  convert -size ${W}x${H} gradient:"$top"-"$bot" $t/body.png
  python3 "$W0/contours.py" $W $H ${SEED:-7} ${LEVELS:-9} 0.8 $t/c.pgm
  convert -size ${H}x${W} gradient:'gray(30%)'-'gray(100%)' -rotate -90 $t/fade.png
  convert $t/c.pgm $t/fade.png -compose multiply -composite $t/ca.png
  convert $t/body.png \( -size ${W}x${H} xc:"$cc" $t/ca.png -alpha off -compose copyopacity -composite \) -compose over -composite $t/body.png
  local h1=$((BAND/2)) h2=$((BAND-BAND/2))
  convert $t/body.png \( -size ${W}x${h1} gradient:"$btop"-"$bmid" -size ${W}x${h2} gradient:"$bmid"-"$bbot" -append \) -geometry +0+0 -compose over -composite \
     -fill "$line" -draw "rectangle 0,$BAND $W,$((BAND+1))" \
     -fill "$acc" -draw "rectangle 0,$BAND 90,$((BAND+1))" \
     -fill 'rgba(255,255,255,0.85)' -draw "rectangle 0,$((BAND+2)) $W,$((BAND+2))" \
     -fill 'rgba(255,255,255,0.8)' -draw "rectangle 0,2 $W,2" $t/body.png
  case "$KIND" in
    pres)
      convert $t/body.png -fill 'rgba(255,255,255,0.55)' -stroke '#c3d3e3' -strokewidth 1 \
         -draw "roundrectangle 15.5,46.5 322.5,$((H-40)).5 12,12" $t/body.png
      footer $t/body.png $W $H 26
      convert $t/body.png -font $FONT_C -pointsize 11 -fill '#9fbcd8' -gravity southeast \
         -annotate +26+7 'Velto  -  Software per topografia, catasto e progettazione stradale' $t/body.png ;;
    inst)
      sidebar $t/body.png $W $H $BAND 226
      convert $t/body.png -fill 'rgba(255,255,255,0.5)' -draw "rectangle 226,$((H-44)) $W,$H" \
         -fill '#c3d3e3' -draw "rectangle 226,$((H-45)) $W,$((H-45))" $t/body.png ;;
  esac
  convert -size ${W}x${H} xc:black -fill white -draw "$inner" $t/in.png
  convert -size ${W}x${H} xc:"$NAVY_D" \( $t/body.png $t/in.png -alpha off -compose copyopacity -composite \) -compose over -composite $t/full.png
  convert -size ${W}x${H} xc:black +antialias -fill white -draw "$outer" $t/out.png
  convert -size ${W}x${H} xc:'#ff00ff' $t/full.png $t/out.png -compose over -composite -alpha off -type TrueColor BMP3:"$OUT"
  rm -rf $t
}
footer() { # img W H height
  local f=$1 W=$2 H=$3 FH=$4
  convert $f \( -size ${W}x${FH} gradient:"$NAVY"-"$NAVY_D" \) -geometry +0+$((H-FH)) -compose over -composite \
    -fill "$TEAL" -draw "rectangle 0,$((H-FH-2)) $W,$((H-FH-1))" $f
}
sidebar() { # img W H BAND SW
  local f=$1 W=$2 H=$3 B=$4 SW=$5 s=$(mktemp -d)
  local SH=$((H-B-2))
  convert -size ${SW}x${SH} gradient:"$NAVY"-"$NAVY_D" $s/sb.png
  python3 "$W0/contours.py" $SW $SH 11 7 0.7 $s/c.pgm
  convert $s/sb.png \( -size ${SW}x${SH} xc:'#5f8fbf' \( $s/c.pgm -evaluate multiply 0.55 \) -alpha off -compose copyopacity -composite \) -compose over -composite $s/sb.png
  logo 34 $s/logo.png
  python3 "$W0/icons.py" theodolite 1000 > $s/th.mvg
  convert -size 1000x1000 xc:none -draw "$(cat $s/th.mvg)" -filter box -resize 250x250 -channel A -evaluate multiply 0.22 +channel $s/th.png
  convert $s/sb.png $s/logo.png -geometry +26+34 -compose over -composite \
     -font $FONT_B -pointsize 34 -fill white -annotate +68+64 'Velto' \
     -font $FONT_C -pointsize 11.5 -fill '#a9c8e2' -annotate +28+92 'Software per topografia, catasto' -annotate +28+107 'e progettazione stradale' \
     -fill '#1d8796' -draw "rectangle 28,122 108,123" -fill '#e8912d' -draw "rectangle 28,122 52,123" \
     $s/th.png -gravity south -geometry +0+10 -compose over -composite $s/sb.png
  convert $f $s/sb.png -geometry +0+$((B+2)) -compose over -composite \
     -fill "$TEAL" -draw "rectangle $SW,$((B+2)) $((SW+1)),$H" $f
  rm -rf $s
}

FB=$FONT_CB
# button OUT CAPTION STYLE STATE
button() {
  local out=$1 cap=$2 style=$3 st=$4 t=$(mktemp -d)
  local bd g1 g2 g3 tx sh dy=0 icon=0
  if [ "$style" = 2 ]; then
    case $st in
      0) bd='#aab4bf'; g1='#f4f6f8'; g2='#e6eaee'; g3='#d7dde3'; tx='#9ea8b3'; sh='#ffffff';;
      1) bd='#7f9cba'; g1='#ffffff'; g2='#edf2f7'; g3='#d6e1ec'; tx='#173b66'; sh='#ffffff';;
      2) bd='#d9822a'; g1='#fffaf2'; g2='#fdebd2'; g3='#f8d6a8'; tx='#173b66'; sh='#ffffff';;
      3) bd='#5f7f9f'; g1='#d2dde8'; g2='#e2eaf2'; g3='#f2f6fa'; tx='#0f2a4a'; sh='#ffffff'; dy=1;;
    esac; icon=1
  else
    case $st in
      0) bd='#a7b1bc'; g1='#eef1f4'; g2='#dfe4e9'; g3='#cfd6dd'; tx='#98a2ad'; sh='#f8fafb';;
      1) bd='#0f2a4a'; g1='#4677ad'; g2='#245487'; g3='#1a4170'; tx='#ffffff'; sh='#0f2a4a';;
      2) bd='#0c5660'; g1='#4cbfcd'; g2='#21909f'; g3='#18727e'; tx='#ffffff'; sh='#0c4a53';;
      3) bd='#0a1f38'; g1='#15355c'; g2='#1d4675'; g3='#285a90'; tx='#e6eef6'; sh='#0a1f38'; dy=1;;
    esac
  fi
  # body, supersampled x4, on a canvas of the border colour
  convert -size 328x88 xc:"$bd" \
    \( -size 320x40 gradient:"$g1"-"$g2" -size 320x40 gradient:"$g2"-"$g3" -append \) -geometry +4+4 -compose over -composite \
    $t/b.png
  convert -size 328x88 xc:black -fill white -draw "roundrectangle 4,4 323,83 18,18" $t/m.png
  convert -size 328x88 xc:"$bd" \( $t/b.png $t/m.png -alpha off -compose copyopacity -composite \) -compose over -composite \
     -resize 82x22 $t/s.png
  # gloss line on top
  local hl='rgba(255,255,255,0.35)'; [ $st = 0 ] && hl='rgba(255,255,255,0.8)'; [ $st = 3 ] && hl='rgba(0,0,0,0.12)'
  convert $t/s.png -fill "$hl" -draw "line 4,1.5 77,1.5" $t/s.png
  local x=0
  if [ $icon = 1 ]; then
    x=14
    local ic="$tx"
    convert $t/s.png -fill none -stroke "$ic" -strokewidth 1 \
      -draw "rectangle 11.5,5.5 17.5,8.5" -fill "$ic" -stroke none -draw "roundrectangle 8,8 20,14 1,1" \
      -fill "$g1" -draw "rectangle 11,12 17,16" -fill none -stroke "$ic" -draw "rectangle 10.5,11.5 17.5,16.5" $t/s.png
  fi
  convert $t/s.png -font $FB -pointsize 11 -gravity center \
     -fill "$sh" -annotate +$((x/2))+$((dy+1)) "$cap" \
     -fill "$tx" -annotate +$((x/2))+$dy "$cap" $t/s.png
  convert -size 82x22 xc:black +antialias -fill white -draw "roundrectangle 0,0 81,21 5.5,5.5" $t/k.png
  convert -size 82x22 xc:'#ff00ff' $t/s.png $t/k.png -compose over -composite -alpha off $out
  rm -rf $t
}
strip() { # OUT
  local t=$(mktemp -d) i=0 caps=("Annulla" "Stampa" "Avanti >" "Sfoglia..." "< Indietro" "Chiudi" "Inoltra" "Stampa")
  local files=()
  for r in 0 1 2 3 4 5 6 7; do
    local style=1; [ $r = 7 ] && style=2
    for s in 0 1 2 3; do button $t/$i.png "${caps[$r]}" $style $s; files+=($t/$i.png); i=$((i+1)); done
  done
  convert "${files[@]}" +append -alpha off -type TrueColor BMP3:"$1"
  rm -rf $t
}

# decal BGCROP SHAPE4X OUT : SHAPE4X is an RGBA picture at 4x the size of BGCROP; it is reduced,
# laid over the background crop (so anti-aliased edges blend into the real background), and
# every pixel the shape does not touch becomes exact magenta (hard edge).
decal() {
  local bgc=$1 shp=$2 out=$3 t=$(mktemp -d)
  local sz=$(identify -format '%wx%h' "$bgc")
  convert "$shp" -filter box -resize "$sz"! $t/s.png
  convert $t/s.png -alpha extract -threshold 6% $t/k.png
  convert "$bgc" $t/s.png -compose over -composite -alpha off $t/f.png
  convert -size $sz xc:'#ff00ff' $t/f.png $t/k.png -compose over -composite -alpha off -type TrueColor BMP3:"$out"
  rm -rf $t
}

closebtn() { # BG OUT  (BG: main window background)
  local bg=$1 out=$2 t=$(mktemp -d)
  convert "$bg" -crop 21x21+774+4 +repage $t/c.png
  local i=0
  for st in n h; do
    local a='#5588c0' b='#1a4170' bd='#0f2a4a'
    [ $st = h ] && { a='#f5b066'; b='#d0601e'; bd='#8a3a10'; }
    convert -size 84x84 xc:none -fill "$bd" -draw "circle 42,42 42,1" \
      \( -size 84x84 gradient:"$a"-"$b" \( -size 84x84 xc:black -fill white -draw "circle 42,42 42,5" \) -alpha off -compose copyopacity -composite \) \
      -compose over -composite \
      -stroke white -strokewidth 7 -draw "line 30,30 54,54" -draw "line 54,30 30,54" $t/s$i.png
    decal $t/c.png $t/s$i.png $t/b$i.bmp
    i=$((i+1))
  done
  convert $t/b0.bmp $t/b1.bmp +append -alpha off -type TrueColor BMP3:"$out"
  rm -rf $t
}

# medal BG X Y S R ICON OUT : a round emblem of radius R centred in an S x S picture placed at (X,Y) on BG
medal() {
  local bg=$1 X=$2 Y=$3 S=$4 R=$5 icon=$6 out=$7 t=$(mktemp -d)
  local K=$((S*4)) c=$((S*2)) r4=$((R*4))
  convert "$bg" -crop ${S}x${S}+$X+$Y +repage $t/c.png
  python3 "$W0/icons.py" $icon $((R*8)) > $t/i.mvg
  convert -size ${K}x${K} xc:none \
    -fill 'rgba(15,42,74,0.18)' -draw "circle $c,$((c+6)) $c,$((c+6+r4))" \
    -fill '#0f2a4a' -draw "circle $c,$c $c,$((c-r4))" \
    \( -size ${K}x${K} gradient:'#2fa2b1'-'#1b4272' \( -size ${K}x${K} xc:black -fill white -draw "circle $c,$c $c,$((c-r4+6))" \) -alpha off -compose copyopacity -composite \) -compose over -composite \
    -fill none -stroke 'rgba(255,255,255,0.55)' -strokewidth $((K/90+2)) -draw "circle $c,$c $c,$((c-r4+K/28))" \
    $t/m.png
  # icon scaled into the emblem
  local ik=$(( r4*2 ))
  convert -size ${ik}x${ik} xc:none -draw "$(cat $t/i.mvg)" $t/ic.png
  convert $t/m.png $t/ic.png -gravity center -compose over -composite $t/m.png
  decal $t/c.png $t/m.png "$out"
  rm -rf $t
}

# logo mark (triangulation point): logo SIZE OUT
logo() {
  local S=$1 out=$2 k=$(( $1 * 4 ))
  convert -size ${k}x${k} xc:none -fill '#e8912d' \
    -draw "polygon $((k/2)),$((k*6/100)) $((k*97/100)),$((k*88/100)) $((k*3/100)),$((k*88/100))" \
    -fill none -stroke '#ffffff' -strokewidth $((k/14)) -draw "circle $((k/2)),$((k*60/100)) $((k/2)),$((k*60/100 + k*15/100))" \
    -stroke none -fill '#ffffff' -draw "circle $((k/2)),$((k*60/100)) $((k/2)),$((k*60/100 + k*5/100))" \
    -filter box -resize ${S}x${S} $out
}
# appicon SIZE OUT : the program's icon at one size, drawn 8 times larger and reduced: the family's
# triangulation point on a teal-to-navy tile with faint contour lines (too fine for 16 pixels, where
# the ring becomes one white centre)
appicon() {
  local S=$1 out=$2 t=$(mktemp -d)
  local k=$((S * 8))
  local m=$((k / 32)) r=$((k * 22 / 100)) x1=$((k - k / 32 - 1))
  local w=$((S >= 32 ? k / 24 : 8))  # dark rim: one pixel at 16, a little more above
  local tile="roundrectangle $((m + w)),$((m + w)) $((x1 - w)),$((x1 - w)) $((r - w)),$((r - w))"
  convert -size ${k}x${k} gradient:'#33a9b8'-"$NAVY" $t/body.png
  if [ "$S" -ge 32 ]; then
    python3 "$W0/contours.py" $((k / 2)) $((k / 2)) 23 $((S / 10)) 2.2 $t/c.pgm
    convert $t/c.pgm -filter triangle -resize ${k}x${k}! -evaluate multiply 0.5 $t/c.png
    convert $t/body.png \( -size ${k}x${k} xc:'#9fd3e0' $t/c.png -alpha off -compose copyopacity -composite \) -compose over -composite $t/body.png
  fi
  convert -size ${k}x${k} xc:none -fill "$NAVY_D" -draw "roundrectangle $m,$m $x1,$x1 $r,$r" \
     \( $t/body.png \( -size ${k}x${k} xc:black -fill white -draw "$tile" \) -alpha off -compose copyopacity -composite \) \
     -compose over -composite $t/tile.png
  if [ "$S" -ge 32 ]; then  # light inner edge
    local g=$((m + w + k / 64))
    convert $t/tile.png -fill none -stroke 'rgba(255,255,255,0.35)' -strokewidth $((k / 48)) \
      -draw "roundrectangle $g,$g $((k - 1 - g)),$((k - 1 - g)) $((r - w)),$((r - w))" $t/tile.png
  fi
  local cx=$((k / 2)) ty=$((k * 19 / 100)) by=$((k * 79 / 100)) hw=$((k * 34 / 100)) cy=$((k * 59 / 100))
  convert -size ${k}x${k} xc:none -fill 'rgba(5,20,40,0.55)' \
     -draw "polygon $cx,$((ty + k / 30)) $((cx + hw)),$((by + k / 30)) $((cx - hw)),$((by + k / 30))" -blur 0x$((k / 40)) $t/sh.png
  convert $t/tile.png $t/sh.png -compose atop -composite \
    -fill "$ORANGE" -draw "polygon $cx,$ty $((cx + hw)),$by $((cx - hw)),$by" $t/tile.png
  if [ "$S" -ge 32 ]; then
    convert $t/tile.png -fill none -stroke white -strokewidth $((k * 4 / 100)) -draw "circle $cx,$cy $cx,$((cy + k * 11 / 100))" \
      -stroke none -fill white -draw "circle $cx,$cy $cx,$((cy + k * 4 / 100))" $t/tile.png
  else
    convert $t/tile.png -fill white -draw "circle $cx,$cy $cx,$((cy + k * 10 / 100))" $t/tile.png
  fi
  convert $t/tile.png -filter box -resize ${S}x${S} +repage "$out"
  rm -rf $t
}
icon() { # OUT
  local t=$(mktemp -d)
  for s in 16 32 48; do appicon $s $t/$s.png; done
  convert $t/16.png $t/32.png $t/48.png "$1"
  rm -rf $t
}
splash() { # OUT
  local out=$1 W=600 H=400 t=$(mktemp -d) TOP=318
  convert -size ${W}x${H} gradient:'#24548a'-'#0c2442' -distort SRT 0 $t/g.png
  convert -size ${W}x${H} radial-gradient:'rgba(90,170,200,0.45)'-'rgba(0,0,0,0)' -roll +180-60 $t/glow.png
  convert $t/g.png $t/glow.png -compose screen -composite $t/g.png
  python3 "$W0/contours.py" $W $H 31 7 0.75 $t/c.pgm
  convert $t/g.png \( -size ${W}x${H} xc:'#7fb3d9' \( $t/c.pgm -evaluate multiply 0.45 \) -alpha off -compose copyopacity -composite \) -compose over -composite $t/g.png
  # the road, in perspective, coming out of the lower band towards the top right
  python3 "$W0/icons.py" bigroad 1600 > $t/road.mvg
  convert -size 1600x1600 xc:none -draw "$(cat $t/road.mvg)" -filter box -resize 380x380 -channel A -evaluate multiply 0.92 +channel $t/road.png
  convert $t/g.png $t/road.png -geometry +250+-50 -compose over -composite $t/g.png
  # lower band
  convert $t/g.png \( -size ${W}x$((H-TOP)) gradient:'#f7fafd'-'#dde7f0' \) -geometry +0+$TOP -compose over -composite \
     -fill '#1d8796' -draw "rectangle 0,$((TOP-3)) $W,$((TOP-1))" -fill '#e8912d' -draw "rectangle 0,$((TOP-3)) 150,$((TOP-1))" $t/g.png
  # brand
  logo 58 $t/logo.png
  convert $t/g.png $t/logo.png -geometry +44+64 -compose over -composite \
    -font $FONT_B -pointsize 66 -fill 'rgba(0,0,0,0.35)' -annotate +114+122 'Velto' -fill white -annotate +112+120 'Velto' \
    -font $FONT_C -pointsize 13 -fill '#bcd6ea' -annotate +48+40 'I N S T A L L A Z I O N E   P R O D O T T I' \
    -font $FONT_R -pointsize 15.5 -fill white -annotate +48+158 'Software per topografia, catasto' \
    -annotate +48+178 'e progettazione stradale' \
    -font $FONT_C -pointsize 11 -fill '#4d6b8a' -annotate +24+364 'Topografia  ·  Catasto  ·  Strade  ·  Espropri' $t/g.png
  # outline
  local outer=$(leaf $W $H 40 10 0) inner=$(leaf $W $H 40 10 2)
  convert -size ${W}x${H} xc:black -fill white -draw "$inner" $t/in.png
  convert -size ${W}x${H} xc:'#0f2a4a' \( $t/g.png $t/in.png -alpha off -compose copyopacity -composite \) -compose over -composite $t/full.png
  convert -size ${W}x${H} xc:black +antialias -fill white -draw "$outer" $t/out.png
  convert -size ${W}x${H} xc:'#ff00ff' $t/full.png $t/out.png -compose over -composite -alpha off -type TrueColor BMP3:"$out"
  rm -rf $t
}

# cover BG CODE NAME ICON OUT : product box picture (150 x 200) as it stands on the main window at (596,168)
cover() {
  local bg=$1 code=$2 name=$3 icon=$4 out=$5 t=$(mktemp -d)
  convert "$bg" -crop 150x200+596+168 +repage $t/c.png
  # 4x drawing: shadow, spine, front face
  convert -size 600x800 xc:none -fill 'rgba(10,30,55,0.35)' -draw "polygon 40,60 96,36 584,36 588,792 40,770" -blur 0x10 $t/sh.png
  convert -size 600x800 gradient:'#2c6099'-'#12325a' \
     \( -size 600x800 xc:black -fill white -draw "rectangle 72,16 571,775" \) -alpha off -compose copyopacity -composite $t/front.png
  python3 "$W0/contours.py" 125 190 $(printf '%d' "'$code") 6 0.6 $t/cl.pgm
  convert $t/cl.pgm -filter box -resize 500x760! $t/cl4.pgm
  convert $t/front.png \( -size 500x760 xc:'#6aa7d6' \( $t/cl4.pgm -evaluate multiply 0.55 \) -alpha off -compose copyopacity -composite \) -geometry +72+16 -compose over -composite $t/front.png
  python3 "$W0/icons.py" $icon 300 > $t/i.mvg
  convert -size 300x300 xc:none -draw "$(cat $t/i.mvg)" \
     \( -size 300x300 xc:none -fill white -draw "circle 150,150 150,30" \) -compose DstIn -composite $t/ic.png
  convert $t/sh.png \
     -fill '#0a1f38' -draw "polygon 24,44 72,16 72,775 24,750" \
     -fill 'rgba(255,255,255,0.10)' -draw "polygon 24,44 72,16 72,40 24,66" \
     $t/front.png -compose over -composite \
     -fill '#1d8796' -draw "rectangle 72,560 571,568" -fill '#e8912d' -draw "rectangle 72,560 230,568" \
     -fill 'rgba(8,24,44,0.55)' -draw "rectangle 72,568 571,775" \
     -fill 'rgba(255,255,255,0.9)' -draw "circle 322,300 322,168" \
     -fill '#1b4272' -draw "circle 322,300 322,176" \
     $t/ic.png -geometry +172+150 -compose over -composite \
     -fill 'rgba(255,255,255,0.25)' -draw "rectangle 72,16 75,775" \
     $t/s.png
  # 1x texts
  local short=${name#Velto }
  local ps=19; [ ${#short} -gt 9 ] && ps=17
  logo 14 $t/logo.png
  convert -size 150x200 xc:none $t/logo.png -geometry +25+11 -compose over -composite \
     -font $FONT_B -pointsize 15 -fill white -annotate +42+24 'Velto' \
     -fill '#e8912d' -draw "roundrectangle 112,9 136,27 4,4" $t/txt.png
  convert $t/txt.png -font $FONT_CB -pointsize $([ ${#code} -gt 1 ] && echo 9.5 || echo 13) -fill white \
     -gravity center -annotate $(printf '%+d%+d' $((124-75)) $((18-100))) "$code" \
     -font $FONT_CB -pointsize $ps -fill white -annotate $(printf '%+d%+d' $((80-75)) $((164-100))) "$short" \
     -font $FONT_C -pointsize 9 -fill '#bcd6ea' -annotate $(printf '%+d%+d' $((80-75)) $((182-100))) "Edizione 2017" \
     $t/txt.png
  convert $t/s.png -filter box -resize 150x200 $t/s1.png
  convert $t/s1.png $t/txt.png -compose over -composite $t/s1.png
  decal1 $t/c.png $t/s1.png "$out"
  rm -rf $t
}
# decal1 BGCROP SHAPE1X OUT : as decal, for a picture already at its final size
decal1() {
  local bgc=$1 s=$2 out=$3 t=$(mktemp -d)
  local sz=$(identify -format '%wx%h' "$bgc")
  convert "$s" -alpha extract -threshold 6% $t/k.png
  convert "$bgc" "$s" -compose over -composite -alpha off $t/f.png
  convert -size $sz xc:'#ff00ff' $t/f.png $t/k.png -compose over -composite -alpha off -type TrueColor BMP3:"$out"
  rm -rf $t
}

# product_icon ICON OUT : a program's icon, the emblem on a navy rounded square, 32 x 32 and 16 x 16
product_icon() {
  local icon=$1 out=$2 t=$(mktemp -d)
  for s in 32 16; do
    local k=$((s * 8))
    python3 "$W0/icons.py" $icon $k > $t/i.mvg
    convert -size ${k}x$k xc:none -fill '#1b4272' -draw "roundrectangle 0,0 $((k - 1)),$((k - 1)) $((k / 6)),$((k / 6))" \
      -fill '#e8912d' -draw "rectangle $((k / 6)),$((k * 88 / 100)) $((k * 5 / 6)),$((k * 92 / 100))" \
      -draw "$(cat $t/i.mvg)" -filter box -resize ${s}x$s $t/$s.png
  done
  convert $t/32.png $t/16.png "$out"
  rm -rf $t
}
# opening NAME OUT : the opening picture an installed program shows while it starts (96 x 60)
opening() {
  local short=${1#Velto }
  convert -size 96x60 gradient:'#2c6099'-'#12325a' -fill '#e8912d' -draw "rectangle 0,40 95,42" \
    -font $FONT_B -pointsize 12 -fill white -gravity north -annotate +0+8 'Velto' \
    -font $FONT_C -pointsize 10 -fill '#bcd6ea' -annotate +0+45 "$short" -alpha off -type TrueColor BMP3:"$2"
}

# name CODE -> display name, from resources/products.def
name() {
  sed -n "s/^VELTO_PRODUCT(\"$1\", *\"\(.*\)\")[[:space:]]*$/\1/p" "$ROOT/resources/products.def"
}

# ---------------------------------------------------------------------------------------------
echo "backgrounds"
SEED=7  LEVELS=9  bg 800 600 32 "$SF/sf_pres.bmp" pres
SEED=12 LEVELS=9  bg 985 738 40 "$SF/sf_inst.bmp" inst
SEED=5  LEVELS=7  bg 615 492 40 "$SF/sf_sm_b.bmp" small
SEED=19 LEVELS=7  bg 500 400 32 "$SF/sf_sm_y.bmp" warn

echo "button strip, close button"
strip "$PIC/IL_Pulsanti.bmp"
closebtn "$SF/sf_pres.bmp" "$PIC/IL_Bt_Chiudi.bmp"

echo "splash"
splash "$PIC/Splash.bmp"

echo "program icon"
icon "$PIC/Setup.ico"

echo "decorations of the main window"
medal "$SF/sf_pres.bmp" 424 236 189 72 theodolite "$PIC/Image7.bmp"
medal "$SF/sf_pres.bmp" 524 156 126 52 pin        "$PIC/Image8.bmp"
medal "$SF/sf_pres.bmp" 544 388  80 37 road       "$PIC/Image9.bmp"

echo "product covers"
while read -r code dir icon; do
  n=$(name "$code")
  [ -n "$n" ] || { echo "product code $code not in products.def" >&2; exit 1; }
  mkdir -p "$ROOT/medium/$dir"
  cover "$SF/sf_pres.bmp" "$code" "$n" "$icon" "$ROOT/medium/$dir/$code.bmp"
done <<'T'
D TOPOGRAFIA theodolite
F CATASTO parcels
P STRADE road
E ESPROPRI expro
R Sondra network
K PORTIS crane
WXP PALMARE handheld
T

echo "program icons and opening pictures"
while read -r code dir icon picture; do
  product_icon "$icon" "$ROOT/medium/$dir/ICO_$code.ico"
  if [ "$picture" != - ]; then
    mkdir -p "$ROOT/medium/$dir/Support"
    opening "$(name "$code")" "$ROOT/medium/$dir/Support/$picture"
  fi
done <<'T'
D TOPOGRAFIA theodolite VL_Cop.Bmp
F CATASTO parcels VL_Cop.Bmp
P STRADE road Imm_Ksel.Bmp
E ESPROPRI expro Imm_E_I.Bmp
R Sondra network Imm_R_I.Bmp
K PORTIS crane -
WXP PALMARE handheld -
T
echo "done"
