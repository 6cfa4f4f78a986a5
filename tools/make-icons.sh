#!/bin/sh
# Draws Pravone's icon: packaging/pravone.svg, and the PNG renderings that xdg-icon-resource takes
# (packaging/icones/pravone-SIZE.png). Each shape below is written once and goes to both. Needs
# ImageMagick's convert; run it after every change of the drawing and commit what it writes.
set -eu
cd "$(dirname "$0")/.."
command -v convert >/dev/null 2>&1 || { echo "$0: ImageMagick's convert is needed" >&2; exit 1; }

svg=""
mvg="viewbox 0 0 256 256"
add() {
    svg="$svg
  $1"
    mvg="$mvg
$2"
}
# rounded X Y WIDTH HEIGHT RADIUS FILL
rounded() {
    add "<rect x=\"$1\" y=\"$2\" width=\"$3\" height=\"$4\" rx=\"$5\" fill=\"$6\"/>" \
        "fill '$6' stroke none roundrectangle $1,$2 $(($1 + $3)),$(($2 + $4)) $5,$5"
}
# shape PATH FILL
shape() {
    add "<path d=\"$1\" fill=\"$2\"/>" "fill '$2' stroke none path '$1'"
}
# line X1 Y1 X2 Y2 WIDTH COLOUR (round ends)
line() {
    add "<line x1=\"$1\" y1=\"$2\" x2=\"$3\" y2=\"$4\" stroke=\"$6\" stroke-width=\"$5\" stroke-linecap=\"round\"/>" \
        "fill none stroke '$6' stroke-width $5 stroke-linecap round line $1,$2 $3,$4"
}
# disc X Y RADIUS FILL EDGE EDGE-WIDTH
disc() {
    add "<circle cx=\"$1\" cy=\"$2\" r=\"$3\" fill=\"$4\" stroke=\"$5\" stroke-width=\"$6\"/>" \
        "fill '$4' stroke '$5' stroke-width $6 circle $1,$2 $(($1 + $3)),$2"
}

blue='#1f4e79'
rounded 8 8 240 240 44 "$blue"
# A job: a sheet with a folded corner and three order lines.
shape 'M64 36 H156 L200 80 V220 A12 12 0 0 1 188 232 H64 A12 12 0 0 1 52 220 V48 A12 12 0 0 1 64 36 Z' '#ffffff'
shape 'M156 36 V68 A12 12 0 0 0 168 80 H200 Z' '#b9cde3'
line 80 104 156 104 12 "$blue"
line 80 134 132 134 12 "$blue"
line 80 164 112 164 12 "$blue"
# Its run: a start button.
disc 176 184 48 '#f28c28' "$blue" 8
shape 'M160 160 L204 184 L160 208 Z' '#ffffff'

cat >packaging/pravone.svg <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by tools/make-icons.sh: change the drawing there. -->
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Pravone</title>$svg
</svg>
SVG

mkdir -p packaging/icones
for size in 16 32 48 64 128 256; do
    # Drawn four times larger, then reduced: smooth edges at every size.
    convert -size 1024x1024 xc:none -draw "affine 4,0,0,4,0,0 $mvg" \
        -resize "${size}x${size}" -strip "PNG32:packaging/icones/pravone-$size.png"
done
