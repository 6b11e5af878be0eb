// The AutoCAD menu loading instructions window. The instructions are put into Memo1 by the window;
// a line longer than the memo is wide goes on in the next row rather than out of sight.
#include "resources/layouts.h"

extern const char kLayoutMACAD[] = R"LAYOUT(
form MACAD class=TMACAD caption="Caricamento dei menù" width=615 height=492 dpi=120 position=desktop topmost background=sf_sm_b.bmp font=Verdana px=15
image SplashImage left=0 top=0 width=615 height=492 stretch tag=1
label Lb_Titolo left=34 top=10 caption="Caricamento dei menù Velto in AutoCAD®" font=Verdana px=17 bold color=black tag=2
memo Memo1 left=27 top=59 width=561 height=375 readonly vscroll font=Verdana px=15 color=black
image Img_Stampa left=27 top=460 width=105 height=27 stretch transparent
image Img_Chiudi left=486 top=460 width=105 height=27 stretch transparent
timer Tmr_Grafico interval=25 disabled
)LAYOUT";
