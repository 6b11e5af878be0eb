// The licence agreement page. The agreement's lines are put into MemoLicenza2 by the window
// (resources/licence_agreement.cpp); the title gets the product's name at show.
#include "resources/layouts.h"

// The memo spans 246 to 956 across and 94 to 597 down, with the two radio buttons right beneath it
// at tops 606 and 630. Both radios carry group=1 and neither starts checked. The three buttons
// along the bottom end at 706+28=734, inside the 738 height, and only Img_Avanti starts disabled.
extern const char kLayoutFinAccettaLicenza[] = R"LAYOUT(
form FinAccettaLicenza class=TFinAccettaLicenza caption="Licenza d'uso" width=985 height=738 dpi=120 position=desktop topmost background=sf_inst.bmp font=Verdana px=15
image SplashImage left=0 top=0 width=985 height=738 stretch tag=1
label Lb_Titolo left=34 top=10 caption="Installazione di" font=Verdana px=17 bold color=black tag=2
label LabelContrattoLicenza left=246 top=63 caption="CONTRATTO DI LICENZA D' USO" font=Verdana px=20 bold color=navy
memo MemoLicenza2 left=246 top=94 width=710 height=503 readonly vscroll nowrap flat font=Verdana px=15 color=black
radio RB_Accetto left=246 top=606 width=710 height=20 caption="Accetto il contratto di licenza" font=Verdana px=17 bold color=navy tag=9 group=1
radio RB_NonAccetto left=246 top=630 width=710 height=21 caption="Non Accetto il contratto di licenza" font=Verdana px=17 color=navy tag=8 group=1
image Img_Stampa left=245 top=706 width=101 height=28 stretch transparent
image Img_Annulla left=748 top=706 width=101 height=28 stretch transparent
image Img_Avanti left=855 top=706 width=101 height=28 stretch transparent disabled
timer Tmr_Grafico interval=25 disabled
translator Translator targets="Hint,Caption,Text,Lines"
)LAYOUT";
