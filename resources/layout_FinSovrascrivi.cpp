// The overwrite prompt: one ticked or unticked row per question, three selection labels under the
// list and the forward button. The list's one column is 461 pixels wide, with room beside it for
// the vertical scroll bar.
#include "resources/layouts.h"

extern const char kLayoutFinSovrascrivi[] = R"LAYOUT(
form FinSovrascrivi class=TFinSovrascrivi caption="Avviso" width=500 height=400 dpi=96 position=desktop background=sf_sm_y.bmp font=Verdana px=12
image SplashImage left=0 top=0 width=500 height=400 stretch tag=1
label Lb_Titolo left=24 top=8 caption="Avviso" font=Verdana px=15 bold color=black tag=2
label Lb_Alert2 left=12 top=44 width=476 height=46 fixed wordwrap caption="L'aggiornamento richiede l'intervento dell'utente per continuare: selezionare dall'elenco sottostante le operazioni da eseguire." font=Verdana px=12 bold color=navy
listview Lv_Domande left=10 top=94 width=480 height=232 columns="Messaggio:461" checkboxes gridlines noheaders flatscroll cursor=hand font=Verdana px=12 color=black
label Label3 left=12 top=334 caption="Seleziona default (consigliata)" font=Verdana px=12 bold underline color=navy cursor=hand tag=1
label Label1 left=12 top=354 caption="Seleziona tutto" font=Verdana px=12 underline color=navy cursor=hand tag=2
label Label2 left=12 top=374 caption="Deseleziona tutto" font=Verdana px=12 underline color=navy cursor=hand tag=0
image Img_Avanti left=398 top=366 width=82 height=22 stretch transparent
timer Tmr_Grafico interval=25 disabled
translator Translator targets="Hint,Caption"
)LAYOUT";
