// The AutoCAD menu paths page. The titles and the directory labels get the menu set's title and
// release at show; the warning texts change for releases that load the family's menu beside their
// own. The windowed controls are listed in their tab order.
#include "resources/layouts.h"

// The four folder rows share one shape. Each edit runs from 246 to 848 and is followed by a browse
// image at 855, at tops 423, 482, 542 and 601. The browse images are tagged 1 to 4 in the same
// order as the rows. Label2 carries a %1 marker and Label10 carries %1 and %2, which are kept as
// written in the layout. The five bullet lines step down by about 20 pixels, from 236 to 315. Both
// navigation images start enabled and visible. There is no translator line.
extern const char kLayoutFinPercorsiACAD[] = R"LAYOUT(
form FinPercorsiACAD class=TFinPercorsiACAD caption="Percorsi AutoCAD" width=985 height=738 dpi=120 position=desktop background=sf_inst.bmp font=Verdana px=17
image SplashImage left=0 top=0 width=985 height=738 stretch tag=1
label Lb_Titolo left=34 top=10 caption="Installazione utility - Menù Velto® per " font=Verdana px=17 bold color=black tag=2
label Lb_Titolo2 left=246 top=63 caption="MENU' di UTILITY per " font=Verdana px=20 bold color=navy
label Lb_Messaggio left=246 top=94 caption="Installazione del menù di utility Velto® " font=Verdana px=17 bold color=navy
label Label3 left=246 top=128 caption="Avvertenza" font=Verdana px=17 bold color=maroon
label Label2 left=246 top=153 width=710 height=62 fixed wordwrap caption="L'installazione del menù Velto sostituisce il menù %1 attualmente utilizzato in AutoCAD®. Se tale menù era stato modificato dall'utente le modifiche apportate non saranno più visibili" font=Verdana px=17 color=black
label Label4 left=246 top=217 caption="Per ripristinare il precedente menù, eseguire le seguenti operazioni:" font=Verdana px=17 color=black
label Label5 left=270 top=236 caption="• digitare il comando _menuload" font=Verdana px=17 color=black
label Label6 left=270 top=256 caption="• scaricare il menù in uso" font=Verdana px=17 color=black
label Label7 left=270 top=276 caption="• ricercare il menù con il tasto sfoglia" font=Verdana px=17 color=black
label Label8 left=270 top=296 caption="• caricare il menù scelto" font=Verdana px=17 color=black
label Label9 left=270 top=315 caption="• confermare l'operazione" font=Verdana px=17 color=black
label Label10 left=246 top=340 width=710 height=56 fixed wordwrap caption="Le personalizzazioni contenute nel precedente menù di AutoCAD® %1 dovranno essere riscritte manualmente nel nuovo menù di Velto %2." font=Verdana px=17 color=black
label Lb_Dir1 left=246 top=399 caption="Directory di installazione di " font=Verdana px=17 bold color=navy
edit TE_DirACAD left=246 top=423 width=602 height=24 font=Verdana px=15 color=black
image Img_Sfoglia1 left=855 top=423 width=101 height=27 stretch transparent tag=1
label Lb_Dir2 left=246 top=458 caption="Directory dei file dei blocchi di " font=Verdana px=17 bold color=navy
edit TE_DirBLOCKACAD left=246 top=482 width=602 height=24 font=Verdana px=15 color=black
image Img_Sfoglia2 left=855 top=482 width=101 height=27 stretch transparent tag=2
label Lb_Dir3 left=246 top=517 caption="Directory dei file di supporto di " font=Verdana px=17 bold color=navy
edit TE_DirSupportACAD left=246 top=542 width=602 height=24 font=Verdana px=15 color=black
image Img_Sfoglia3 left=855 top=542 width=101 height=27 stretch transparent tag=3
label Lb_Dir4 left=246 top=576 caption="Directory dei programmi Velto" font=Verdana px=17 bold color=navy
edit TE_DirVelto left=246 top=601 width=602 height=24 font=Verdana px=15 color=black
image Img_Sfoglia4 left=855 top=601 width=101 height=27 stretch transparent tag=4
image Img_Indietro left=748 top=706 width=101 height=28 stretch transparent
image Img_Avanti left=855 top=706 width=101 height=28 stretch transparent
timer Tmr_Grafico interval=25 disabled
)LAYOUT";
