// The installation window. The notice and the message are word-wrapped in fixed sizes that hold
// their lines (a stopped installation says why, with a folder name, on up to three lines); the
// percentage keeps its right edge. The file and category labels appear when the copying starts.
#include "resources/layouts.h"

extern const char kLayoutFinInstallazione[] = R"LAYOUT(
form FinInstallazione class=TFinInstallazione caption="Installazione" width=615 height=492 dpi=120 position=desktop background=sf_sm_b.bmp font=Verdana px=14
image SplashImage left=0 top=0 width=615 height=492 stretch tag=1
label Lb_Titolo left=32 top=11 caption="Installazione di" font=Verdana px=16 bold color=black tag=2
label Lb_Alert2 left=30 top=62 width=555 height=72 fixed wordwrap caption="Attendere: è in corso l'installazione del programma. L'operazione potrebbe richiedere del tempo a seconda del sistema operativo e dell'hardware utilizzati" font=Verdana px=14 color=navy
label Lb_MsgInstallazione left=30 top=150 width=555 height=62 fixed wordwrap caption="Inizializzazione installazione in corso..." font=Verdana px=15 bold color=navy
progressbar Pb_Progresso left=30 top=220 width=555 height=24 min=0 max=100 smooth
label Lb_Percentuale left=485 top=250 width=100 height=20 fixed align=right caption="0 %" font=Verdana px=14 bold color=black hidden
label Lb_TipoFile left=30 top=284 width=128 height=20 fixed caption="Tipo di file:" font=Verdana px=14 bold color=black hidden
label Lb_NomeCategoria left=160 top=284 width=425 height=20 fixed caption="fileType" font=Verdana px=14 color=black hidden
label Lb_copiafile left=30 top=310 width=128 height=20 fixed caption="Copia del file:" font=Verdana px=14 bold color=black hidden
label Lb_NomeFile left=160 top=310 width=425 height=20 fixed caption="fileName" font=Verdana px=14 color=black hidden
image Img_Fine left=484 top=450 width=101 height=28 stretch transparent disabled
timer Tmr_Grafico interval=25 disabled
translator Translator targets="Hint,Caption"
)LAYOUT";
