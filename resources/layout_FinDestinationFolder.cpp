// The destination page. Only the titles and the waiting message show while the page searches;
// the list, the operation and the folder controls appear by what the search found. The windowed
// controls are listed in their tab order. The word-wrapped texts have fixed sizes that hold all
// their lines (the waiting message takes two).
#include "resources/layouts.h"

// At the start only the splash image, the two titles and the waiting message are shown. Every
// other component is hidden, and most of them are also disabled. Of the radios, RB_Nuova is the
// only one that is checked and the only one not disabled. Each edit starts at 246 and is 602 wide,
// so it ends at 848, and its browse image starts at 855. The browse image for the program folder
// is tagged 1 and the one for the data folder 5. The list's three columns add up to
// 246+178+258=682 of its 710 pixels. The splash image covers the whole 985 by 738 form.
extern const char kLayoutFinDestinationFolder[] = R"LAYOUT(
form FinDestinationFolder class=TFinDestinationFolder caption="Directory" width=985 height=738 dpi=120 position=desktop background=sf_inst.bmp font=Verdana px=17
image SplashImage left=0 top=0 width=986 height=740 stretch tag=1
label Lb_Titolo left=34 top=10 caption="Installazione di" font=Verdana px=17 bold color=black tag=2
label Lb_Titolo2 left=246 top=63 width=710 height=22 fixed caption="RICERCA DI PRECEDENTI INSTALLAZIONI" font=Verdana px=20 bold color=navy
label Lb_Messaggio left=246 top=94 width=715 height=44 fixed wordwrap caption="Attendere, è in corso la ricerca di precedenti installazioni del programma" font=Verdana px=17 bold color=navy
label Lb_Msg1 left=246 top=128 width=715 height=41 fixed wordwrap caption="Nel caso si voglia aggiornare o reinstallare una delleversioni presenti nell'elenco, selezionare la riga della tabella corrispondente" font=Verdana px=17 color=black hidden
label Lb_Msg2 left=246 top=300 width=218 height=21 caption="Operazione da eseguire" font=Verdana px=17 bold color=navy hidden
label Lb_Msg4 left=271 top=399 width=690 height=60 fixed wordwrap caption="ATTENZIONE: reinstallando la versione esistente, verranno eliminati tutti i file per effettuare una nuova installazione. Per non perdere i dati, si consiglia di effettuare una copia di salvataggio della cartella dei lavori." font=Verdana px=15 color=maroon disabled hidden
label Lb_DirProg left=246 top=482 caption="Percorso di installazione del programma" font=Verdana px=17 bold color=navy hidden
label Lb_DirDati left=246 top=546 caption="Percorso di installazione dell'archivio dei dati del programma" font=Verdana px=17 bold color=navy hidden
edit TE_DirProgramma left=246 top=507 width=602 height=24 font=Verdana px=15 color=black hidden
edit TE_DirDati left=246 top=571 width=602 height=24 font=Verdana px=15 color=black hidden
listview LV_ElencoProgrammi left=246 top=172 width=710 height=115 columns="246,178,258" noheaders gridlines rowselect flatscroll font=Verdana px=17 color=black hidden
radio RB_Aggiorna left=246 top=350 width=710 height=20 caption="Aggiorna la versione selezionata (verranno sostituiti solo i file base)" font=Verdana px=17 color=black group=1 disabled hidden
radio RB_Reinstalla left=246 top=374 width=710 height=21 caption="Reinstalla completamente la versione" font=Verdana px=17 color=black group=1 disabled hidden
radio RB_Nuova left=246 top=325 width=710 height=21 caption="Nuova installazione (il programma verrà installato su un nuovo percorso)" font=Verdana px=17 color=black group=1 checked hidden
image Img_SfogliaDirProg left=855 top=507 width=101 height=27 stretch transparent tag=1 disabled hidden
image Img_SfogliaDirData left=855 top=571 width=101 height=27 stretch transparent tag=5 disabled hidden
image Img_Indietro left=748 top=706 width=101 height=28 stretch transparent disabled hidden
image Img_Avanti left=855 top=706 width=101 height=28 stretch transparent disabled hidden
timer Tmr_Grafico interval=25 disabled
translator Translator targets="Hint,Caption"
)LAYOUT";
