*TERRENO,Terreno vegetale
45, 0,0, 0,3.175
*MURATURA,Muratura
45, 0,0, 0,1.5875
135, 0,0, 0,1.5875
