# The text printed into a PostScript file by the system's PostScript driver, one output line per
# printed line slot: the driver starts each line with "X Y moveto" and draws each character with
# "/name glyphshow". Lines left empty on the page (blank lines of the text) come out empty, found
# from the distance between the lines' Y positions. Characters are written in UTF-8; a glyph name
# this table does not know comes out as {name}.
BEGIN {
  split("space: ;period:.;comma:,;colon::;quotesingle:';quotedbl:\";quoteright:'" \
        ";parenleft:(;parenright:);hyphen:-;at:@;slash:/;underscore:_;ampersand:&;plus:+;equal:=" \
        ";percent:%;exclam:!;question:?;bracketleft:[;bracketright:];asterisk:*;numbersign:#" \
        ";less:<;greater:>;grave:`;zero:0;one:1;two:2;three:3;four:4;five:5;six:6;seven:7;eight:8" \
        ";nine:9;bullet:•;copyright:©;registered:®;degree:°;sterling:£;section:§;euro:€" \
        ";agrave:à;egrave:è;eacute:é;igrave:ì;ograve:ò;ugrave:ù;Agrave:À;Egrave:È;Eacute:É" \
        ";Igrave:Ì;Ograve:Ò;Ugrave:Ù", pairs, ";")
  for (i in pairs) {
    p = index(pairs[i], ":")
    name = substr(pairs[i], 1, p - 1); ch = substr(pairs[i], p + 1)
    glyph[name] = ch
  }
  glyph["semicolon"] = ";"  # the separator of the table above
  page = 0; runs = 0
}
/^%%Page: / { page++ }
/^-?[0-9]+ -?[0-9]+ moveto$/ { runs++; runPage[runs] = page; runY[runs] = $2 + 0; runText[runs] = ""; next }
/^\/[A-Za-z0-9]+ glyphshow$/ {
  if (!runs) next
  name = substr($1, 2)
  if (name in glyph) ch = glyph[name]
  else if (length(name) == 1) ch = name
  else ch = "{" name "}"
  runText[runs] = runText[runs] ch
}
END {
  if (!runs) exit 1
  # The line pitch: the smallest step between successive lines of a page.
  pitch = 0
  for (r = 2; r <= runs; r++) {
    if (runPage[r] != runPage[r - 1]) continue
    d = runY[r] - runY[r - 1]; if (d < 0) d = -d
    if (d > 0 && (pitch == 0 || d < pitch)) pitch = d
  }
  if (pitch == 0) pitch = 1
  offset = 0; last = -1; top = runY[1]
  for (r = 1; r <= runs; r++) {
    if (r > 1 && runPage[r] != runPage[r - 1]) { offset = last + 1; top = runY[r] }
    d = runY[r] - top; if (d < 0) d = -d
    slot = offset + int(d / pitch + 0.5)
    text[slot] = text[slot] runText[r]
    if (slot > last) last = slot
  }
  for (s = 0; s <= last; s++) print text[s]
}
