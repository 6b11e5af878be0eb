// The AutoCAD menu installation window. The progress labels appear once the copies begin; the
// back button only when the installation stopped before copying, to choose the folders again.
#include "resources/layouts.h"

// The right-aligned percentage runs from 521 to 571, ending beside the progress bar's right edge
// at 44+528=572. The category and file name labels have no caption until they are filled. Img_Fine
// starts disabled and Img_Indietro hidden. This layout, unlike most others, has no translator
// line.
extern const char kLayoutFinInstallazioneACAD[] = R"LAYOUT(
form FinInstallazioneACAD class=TFinInstallazioneACAD caption="Installazione menù" width=615 height=492 dpi=120 position=desktop background=sf_sm_b.bmp font=Verdana px=18
image SplashImage left=0 top=0 width=615 height=492 stretch tag=1
label Lb_Titolo left=34 top=10 caption="Installazione menù per " font=Verdana px=18 bold color=black tag=2
label Lb_Alert2 left=28 top=59 width=559 height=65 fixed wordwrap caption="Attendere: è in corso l'installazione dei menù di utility Velto per AutoCAD.L'operazione potrebbe richiedere del tempo a seconda del sistema operativo e dell'hardware utilizzati" font=Verdana px=18 color=navy
label Lb_MsgInstallazione left=44 top=158 caption="Inizializzazione installazione in corso..." font=Verdana px=18 color=black
label Lb_Percentuale left=521 top=158 width=50 align=right caption="0 %" font=Verdana px=18 color=black hidden
progressbar Pb_Progresso left=44 top=182 width=528 height=21 min=0 max=100 smooth
label Lb_TipoFile left=44 top=226 caption="Tipo di file:" font=Verdana px=18 color=black hidden
label Lb_NomeCategoria left=172 top=226 font=Verdana px=18 color=navy hidden
label Lb_copiafile left=44 top=251 caption="Copia del file:" font=Verdana px=18 color=black hidden
label Lb_NomeFile left=172 top=251 font=Verdana px=18 color=navy hidden
image Img_Indietro left=390 top=460 width=105 height=27 stretch transparent hidden
image Img_Fine left=501 top=460 width=105 height=27 stretch transparent disabled
timer Tmr_Grafico interval=25 disabled
)LAYOUT";
