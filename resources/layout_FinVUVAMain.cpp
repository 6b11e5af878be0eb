// The main window. Hidden components are laid out by the window at show and on a product click;
// the four install actions get their tops at run time.
#include "resources/layouts.h"

// The close image at 774 is 21 pixels wide, so it ends at 795 inside the 800 width. It matches the
// 21 by 21 frames of IL_Bt_Chiudi, which holds two of them. IL_Pulsanti holds 32 frames of 82 by
// 22. The install actions come in pairs at the same tops: Lb_InstallaDEMO and Lb_InstallaPPC share
// 420, and Lb_Installa and Lb_InstallaCF share 451. Every clickable label uses the hand cursor,
// and LB_Acad alone is tagged 99. Lb_Titolo and the program title, subtitle and description labels
// have no caption in the layout.
extern const char kLayoutFinVUVAMain[] = R"LAYOUT(
form FinVUVAMain class=TFinVUVAMain caption="Velto OFFICE 1.0" width=800 height=600 dpi=96 position=desktop background=sf_pres.bmp
image SplashImage left=0 top=0 width=800 height=600 stretch tag=1
label Lb_Titolo left=28 top=8 font=Verdana px=15 bold tag=2
image Img_Bt_Chiudi left=774 top=4 width=21 height=21 transparent
label Label1 left=592 top=29 caption="Velto" font=Verdana px=23 color=navy
label Label2 left=664 top=29 caption="office" font=Verdana px=49 color=navy
image Image7 left=424 top=236 width=189 height=189 transparent resource=IMAGE7
image Image8 left=524 top=156 width=126 height=126 transparent resource=IMAGE8
image Image9 left=544 top=388 width=80 height=80 transparent resource=IMAGE9
label LB_TitoloSoftware left=30 top=55 caption="Software" font=Verdana px=21 italic color=black
label LB_Utility left=30 top=382 caption="Utility" font=Verdana px=21 italic color=black hidden
label LB_Acad left=50 top=410 caption="Menù per AutoCAD®" font=Verdana px=16 color=navy cursor=hand tag=99 hidden
label LB_AReader left=50 top=434 caption="Adobe Reader" font=Verdana px=16 color=navy cursor=hand hidden
label LB_InfoCD left=50 top=480 caption="Informazioni sul CD-ROM" font=Verdana px=16 color=navy cursor=hand hidden
label Lb_EsploraCD left=50 top=502 caption="Esplora disco" font=Verdana px=16 color=navy cursor=hand hidden
label Lb_CronologiaEsplorazione left=340 top=76 caption="Software ->" font=Verdana px=12 color=navy hidden
label Lb_TitoloProgramma left=340 top=88 font=Verdana px=27 bold italic color=navy hidden
label Lb_SottotitoloProg left=340 top=124 width=390 height=37 fixed wordwrap font=Verdana px=15 bold italic color=navy hidden
label Lb_TitDescr left=340 top=168 caption="Descrizione del programma:" font=Verdana px=15 bold color=navy hidden
label Lb_Descrizione left=340 top=188 width=249 height=182 fixed wordwrap font=Verdana px=15 color=navy hidden
image Img_Prog left=596 top=168 width=150 height=200 stretch transparent hidden
label Lb_InstallaDEMO left=348 top=420 caption="• Installa versione dimostrativa (DEMO)" font=Verdana px=12 bold color=navy cursor=hand hidden
label Lb_Installa left=348 top=451 caption="• Installa l'applicazione" font=Verdana px=12 bold color=navy cursor=hand hidden
label Lb_InstallaPPC left=348 top=420 caption="• Installa l'applicazione sul computer palmare" font=Verdana px=12 bold color=navy cursor=hand hidden
label Lb_InstallaCF left=348 top=451 caption="• Installa librerie di supporto .NET Compact Framework" font=Verdana px=12 bold color=navy cursor=hand hidden
imagelist IL_Bt_Chiudi width=21 height=21 count=2 resource=IL_BT_CHIUDI
imagelist IL_Pulsanti width=82 height=22 count=32 resource=IL_PULSANTI
timer Tmr_Grafico interval=25 disabled
translator Translator targets="Hint,Caption"
)LAYOUT";
