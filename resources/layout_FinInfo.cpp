// The medium information window. The list label has a fixed size: what does not fit is cut off.
// The four footer lines carry the maker's name, address and web address. The edition and the footer
// are in the window's own font, Verdana 16 px: their labels are 22 px tall, not 18, so that a whole
// line of it fits (the footer lines overlap by 4 px, transparent, and their letters do not touch).
#include "resources/layouts.h"

extern const char kLayoutFinInfo[] = R"LAYOUT(
form FinInfo class=TFinInfo caption="Informazioni sul CD-ROM" width=563 height=450 dpi=120 position=screen background=sf_sm_b.bmp font=Verdana px=16
image SplashImage left=0 top=0 width=563 height=450 stretch
label Lb_Titolo left=32 top=9 caption="Informazioni sul CD-ROM" font=Verdana px=15 bold color=black tag=2
label Lb_NumeroCD left=18 top=50 width=523 height=22 fixed caption="Numero del CD di installazione:"
label Lb_Versioni left=18 top=72 width=523 height=226 fixed wordwrap caption="Elenco delle versioni dei programmi presenti sul CD" font=Verdana px=13
image Img_Chiudi left=458 top=421 width=92 height=25 stretch transparent
label Lb_Ditta left=18 top=332 width=523 height=22 fixed align=center caption="Velto Informatica S.r.l." bold
label Lb_Indirizzo left=18 top=350 width=523 height=22 fixed align=center caption="Via dei Tigli, 14 - 35127 Padova (PD)"
label Lb_Web left=18 top=368 width=523 height=22 fixed align=center caption="www.velto-software.it - assistenza@velto-software.it"
label Lb_Copyright left=18 top=386 width=523 height=22 fixed align=center caption="Copyright © 2002-2017 - Tutti i diritti riservati" color=gray
timer Tmr_Grafico interval=25 disabled
translator Translator dictionary=Dictionary1 targets="Hint,Caption,Text,Lines"
)LAYOUT";
