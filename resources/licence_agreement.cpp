// The licence agreement shown by the licence page and printed from it: 60 lines of at most 75
// characters with hard line breaks (conditions start with a bullet and two blanks, their
// continuation lines with three blanks). One line per line of the raw text below.
#include "resources/layouts.h"

extern const char kLicenceAgreement[] = R"TEXT(ATTENZIONE: LEGGERE CON ATTENZIONE IL PRESENTE CONTRATTO PRIMA DI USARE IL
PROGRAMMA. L'INSTALLAZIONE, LA COPIA O QUALSIASI ALTRO UTILIZZO, ANCHE
PARZIALE, DEL SOFTWARE VELTO CONTENUTO IN QUESTO SUPPORTO COMPORTANO
L'ACCETTAZIONE INTEGRALE E SENZA RISERVE DELLE CONDIZIONI CHE SEGUONO.
SE NON SI INTENDE ACCETTARLE, NON INSTALLARE NÉ UTILIZZARE IL PROGRAMMA E
RESTITUIRE IL PRODOTTO COMPLETO DI CONFEZIONE, SUPPORTI E DOCUMENTAZIONE AL
RIVENDITORE O A VELTO INFORMATICA S.R.L. ENTRO QUINDICI GIORNI DALLA DATA
DI ACQUISTO, ALLEGANDO COPIA DEL DOCUMENTO FISCALE: IL PREZZO PAGATO SARÀ
INTERAMENTE RIMBORSATO.

CONTRATTO DI LICENZA D'USO

Velto Informatica S.r.l., con sede in Padova (di seguito "Velto"), concede
al cliente (di seguito "Licenziatario"), che accetta, una licenza d'uso non
esclusiva e non trasferibile del programma contenuto nel presente supporto
e della relativa documentazione (di seguito, insieme, il "Prodotto").
Il Prodotto resta di proprietà esclusiva di Velto, che ne detiene tutti i
diritti; al Licenziatario è concesso soltanto di utilizzarlo nei limiti e
alle condizioni del presente contratto. La licenza decorre dal momento
dell'installazione ed è a tempo indeterminato, salvo quanto previsto al
quinto punto. Gli aggiornamenti eventualmente forniti da Velto fanno parte
del Prodotto e sono soggetti alle stesse condizioni. La documentazione può
essere riprodotta soltanto per uso interno del Licenziatario.

•  Il Prodotto può essere usato da un solo Licenziatario, su un solo posto
   di lavoro per volta ed esclusivamente nell'ambito della sua attività
   professionale. È consentita una sola copia di riserva del programma.
•  Il Licenziatario non può vendere, noleggiare, prestare, cedere o
   comunque mettere a disposizione di terzi il Prodotto o sue copie, né a
   titolo oneroso né a titolo gratuito, né usarlo per fornire servizi di
   elaborazione per conto di terzi.
•  Il Licenziatario è tenuto a custodire il Prodotto con la massima
   diligenza e a dare comunicazione scritta a Velto, entro otto giorni, in
   caso di furto o smarrimento. È vietato tradurre, decompilare o
   disassemblare il programma, salvo nei limiti espressamente consentiti
   dalla legge.
•  Il Licenziatario non può modificare, adattare o integrare il Prodotto,
   né creare opere derivate basate in tutto o in parte su di esso, né
   rimuovere o alterare i marchi e le indicazioni di proprietà di Velto.
•  La violazione anche di una sola delle presenti condizioni comporta la
   risoluzione di diritto della licenza: il Licenziatario dovrà cessare
   ogni uso del Prodotto, distruggerne tutte le copie e corrispondere a
   Velto, a titolo di penale, una somma pari a dieci volte il prezzo di
   listino in vigore, salvo il risarcimento del maggior danno.
•  Velto non risponde dei risultati ottenuti con il Prodotto, né dei danni
   diretti o indiretti derivanti dal suo uso o dal suo mancato uso.
   Spetta al Licenziatario controllare l'esattezza dei calcoli e degli
   elaborati e la loro idoneità allo scopo. In ogni caso la responsabilità
   di Velto non può superare il prezzo pagato per la licenza.
•  Il presente contratto costituisce l'intero accordo tra le parti sul
   Prodotto e sostituisce ogni precedente intesa, scritta o verbale.
   Esso è regolato dalla legge italiana. La nullità o l'inefficacia di
   una sua clausola non comporta quella delle altre, che restano valide.
•  Per ogni controversia relativa all'interpretazione, all'esecuzione o
   alla risoluzione del presente contratto è competente in via esclusiva
   il Foro di Padova.

Velto Informatica S.r.l. - Via dei Tigli, 14 - 35127 Padova (PD)
www.velto-software.it - assistenza@velto-software.it
Copyright © 2002-2017 Velto Informatica S.r.l. - Tutti i diritti riservati)TEXT";
