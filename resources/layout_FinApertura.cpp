// The splash window: its picture and the year label are compiled into the program.
#include "resources/layouts.h"

extern const char kLayoutFinApertura[] = R"LAYOUT(
form FinApertura class=TFinApertura caption="Velto" width=600 height=400 dpi=96 position=desktop
image SplashImage left=0 top=0 width=600 height=400 stretch resource=SPLASH
label Label1 left=284 top=353 caption="2002-2017" font="MS Sans Serif" pt=8 bold
timer Tmr_Grafico interval=25 disabled
)LAYOUT";
