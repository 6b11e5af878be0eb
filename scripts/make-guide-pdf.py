#!/usr/bin/env python3
"""Writes the installation guide of the sample medium as a small PDF (standard library only).

usage: make-guide-pdf.py OUT.pdf

The PDF uses the standard Helvetica faces with WinAnsiEncoding, so the Italian accented letters
are single Windows-1252 bytes in the content streams; lines are wrapped with the faces' metrics.
"""
import sys
import zlib

# ---------------------------------------------------------------- font metrics (1/1000 em)
_R = [278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278] + [556] * 10 + \
     [278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,
      722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, 333, 556,
      556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333, 500, 278, 556,
      500, 722, 500, 500, 500, 334, 260, 334, 584]
_B = [278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278] + [556] * 10 + \
     [333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,
      722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556, 333, 556,
      611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611, 611, 389, 556, 333, 611,
      556, 778, 556, 556, 500, 389, 280, 389, 584]
_BASE = {'à': 'a', 'á': 'a', 'è': 'e', 'é': 'e', 'ì': 'i', 'í': 'i', 'ò': 'o', 'ó': 'o', 'ù': 'u', 'ú': 'u',
         'À': 'A', 'È': 'E', 'É': 'E', 'Ì': 'I', 'Ò': 'O', 'Ù': 'U'}
_SPECIAL = {'•': 350, '’': 222, '‘': 222, '«': 556, '»': 556, '®': 737, '–': 556, '—': 1000, '°': 400, '“': 333, '”': 333}


def width(text, bold, size):
    table = _B if bold else _R
    w = 0
    for ch in text:
        ch = _BASE.get(ch, ch)
        if ch in _SPECIAL:
            w += _SPECIAL[ch]
        elif 32 <= ord(ch) <= 126:
            w += table[ord(ch) - 32]
        else:
            w += 556
    return w * size / 1000.0


def pdfstr(text):
    b = text.encode('cp1252')
    return b'(' + b.replace(b'\\', b'\\\\').replace(b'(', b'\\(').replace(b')', b'\\)') + b')'


def wrap(text, bold, size, maxw):
    words, lines, cur = text.split(' '), [], ''
    for w in words:
        t = (cur + ' ' + w) if cur else w
        if width(t, bold, size) <= maxw or not cur:
            cur = t
        else:
            lines.append(cur)
            cur = w
    if cur:
        lines.append(cur)
    return lines


# ---------------------------------------------------------------- page layout
PW, PH = 595.28, 841.89          # A4
ML, MR, MT, MB = 62, 62, 70, 70  # margins
NAVY = (0.106, 0.259, 0.447)
TEAL = (0.114, 0.529, 0.588)
ORANGE = (0.910, 0.569, 0.176)
TITLE = "Guida all'installazione dei software Velto"


class Doc:
    def __init__(self):
        self.pages = []
        self.new_page()

    def new_page(self):
        self.ops = []
        self.pages.append(self.ops)
        self.y = PH - MT
        n = len(self.pages)
        # header rule and footer
        self.rgb(NAVY, fill=True)
        if n > 1:
            self.text(ML, PH - 42, TITLE, True, 8.5, NAVY)
            self.rect(ML, PH - 50, PW - ML - MR, 0.8, TEAL)
            self.y = PH - MT - 4
        self.rect(ML, 48, PW - ML - MR, 0.6, TEAL)
        self.text(ML, 36, "Velto 2017 - CD di installazione 17.1", False, 8, (0.35, 0.4, 0.45))
        label = "Pagina %d" % n
        self.text(PW - MR - width(label, False, 8), 36, label, False, 8, (0.35, 0.4, 0.45))

    def rgb(self, c, fill):
        self.ops.append('%.3f %.3f %.3f %s' % (c[0], c[1], c[2], 'rg' if fill else 'RG'))

    def rect(self, x, y, w, h, c):
        self.rgb(c, True)
        self.ops.append('%.2f %.2f %.2f %.2f re f' % (x, y, w, h))

    def circle(self, cx, cy, r, c):
        k = 0.5523 * r
        self.rgb(c, True)
        self.ops.append('%.2f %.2f m %.2f %.2f %.2f %.2f %.2f %.2f c %.2f %.2f %.2f %.2f %.2f %.2f c '
                        '%.2f %.2f %.2f %.2f %.2f %.2f c %.2f %.2f %.2f %.2f %.2f %.2f c f' % (
                            cx + r, cy, cx + r, cy + k, cx + k, cy + r, cx, cy + r,
                            cx - k, cy + r, cx - r, cy + k, cx - r, cy,
                            cx - r, cy - k, cx - k, cy - r, cx, cy - r,
                            cx + k, cy - r, cx + r, cy - k, cx + r, cy))

    def text(self, x, y, s, bold, size, c=(0, 0, 0)):
        self.rgb(c, True)
        self.ops.append(b'BT /%s %.1f Tf %.2f %.2f Td ' % (b'F2' if bold else b'F1', size, x, y) + pdfstr(s) + b' Tj ET')

    def need(self, h):
        if self.y - h < MB:
            self.new_page()

    def cover(self):
        # title block
        self.rect(0, PH - 190, PW, 190, NAVY)
        self.rect(0, PH - 194, PW, 4, TEAL)
        self.rect(0, PH - 194, 160, 4, ORANGE)
        # logo: a triangulation point
        x, y = ML, PH - 92
        self.rgb(ORANGE, True)
        self.ops.append('%.2f %.2f m %.2f %.2f l %.2f %.2f l h f' % (x, y, x + 40, y, x + 20, y + 36))
        self.circle(x + 20, y + 13, 6.2, (1, 1, 1))
        self.circle(x + 20, y + 13, 4.2, ORANGE)
        self.circle(x + 20, y + 13, 2.0, (1, 1, 1))
        self.text(ML + 52, PH - 92, "Velto", True, 40, (1, 1, 1))
        self.text(ML, PH - 130, TITLE, True, 20, (1, 1, 1))
        self.text(ML, PH - 152, "Software per topografia, catasto e progettazione stradale - Edizione 2017",
                  False, 10.5, (0.78, 0.86, 0.93))
        self.y = PH - 236

    def heading(self, s):
        self.need(60)
        self.y -= 10
        self.text(ML, self.y, s, True, 13.5, NAVY)
        self.y -= 6
        self.rect(ML, self.y, 36, 1.6, ORANGE)
        self.y -= 18

    def para(self, s, bold=False, size=10.5, indent=0, bullet=None, gap=6):
        lead = size * 1.42
        lines = wrap(s, bold, size, PW - ML - MR - indent)
        for i, ln in enumerate(lines):
            self.need(lead)
            if bullet and i == 0:
                self.text(ML + indent - 12, self.y, bullet, True, size, TEAL)
            self.text(ML + indent, self.y, ln, bold, size)
            self.y -= lead
        self.y -= gap

    def bullets(self, items):
        for it in items:
            self.para(it, indent=18, bullet='•', gap=2)
        self.y -= 5

    def steps(self, items):
        for i, it in enumerate(items, 1):
            self.para(it, indent=18, bullet='%d.' % i, gap=2)
        self.y -= 5

    def note(self, s):
        size, lead = 10, 14
        lines = wrap(s, False, size, PW - ML - MR - 28)
        h = lead * len(lines) + 14
        self.need(h + 8)
        top = self.y + lead - 2
        self.rect(ML, top - h, PW - ML - MR, h, (0.93, 0.96, 0.98))
        self.rect(ML, top - h, 3, h, TEAL)
        self.y = top - 7 - size
        for ln in lines:
            self.text(ML + 16, self.y, ln, False, size, (0.1, 0.16, 0.25))
            self.y -= lead
        self.y -= 14

    def build(self):
        objs = []
        def add(b):
            objs.append(b)
            return len(objs)
        cat = add(None)
        pages = add(None)
        f1 = add(b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>')
        f2 = add(b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>')
        kids = []
        for ops in self.pages:
            data = b'\n'.join(o if isinstance(o, bytes) else o.encode('ascii') for o in ops)
            z = zlib.compress(data, 9)
            c = add(b'<< /Length %d /Filter /FlateDecode >>\nstream\n' % len(z) + z + b'\nendstream')
            kids.append(add(b'<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %.2f %.2f] '
                            b'/Resources << /Font << /F1 %d 0 R /F2 %d 0 R >> >> /Contents %d 0 R >>'
                            % (pages, PW, PH, f1, f2, c)))
        objs[cat - 1] = b'<< /Type /Catalog /Pages %d 0 R >>' % pages
        objs[pages - 1] = b'<< /Type /Pages /Kids [%s] /Count %d >>' % (
            b' '.join(b'%d 0 R' % k for k in kids), len(kids))
        info = add(b'<< /Title ' + pdfstr(TITLE) + b' /Author (Velto) /Subject ' +
                   pdfstr('Installazione dei programmi dal CD Velto 2017') +
                   b' /CreationDate (D:20170315090000) >>')
        out = bytearray(b'%PDF-1.4\n%\xe2\xe3\xcf\xd3\n')
        offsets = []
        for i, o in enumerate(objs, 1):
            offsets.append(len(out))
            out += b'%d 0 obj\n' % i + o + b'\nendobj\n'
        xref = len(out)
        out += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objs) + 1)
        for off in offsets:
            out += b'%010d 00000 n \n' % off
        out += b'trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (
            len(objs) + 1, cat, info, xref)
        return bytes(out)


def main(path):
    d = Doc()
    d.cover()
    d.para("Questa guida descrive l'installazione dei programmi Velto dal CD di installazione: i programmi "
           "per il personal computer, le versioni dimostrative, i menù di utility per AutoCAD® e i programmi "
           "per il computer palmare. Tutte le operazioni si svolgono dal programma di installazione, che "
           "guida l'utente passo per passo.")
    d.heading("1. Prima di iniziare")
    d.bullets([
        "Accedere a Windows con un utente che abbia i diritti di amministratore del computer.",
        "Chiudere AutoCAD® e gli eventuali programmi Velto in esecuzione: i file in uso non possono "
        "essere sostituiti.",
        "Se si aggiorna una versione già installata, eseguire una copia di salvataggio della cartella "
        "dei lavori.",
        "Tenere a portata di mano la chiave di protezione, necessaria per utilizzare la versione completa "
        "dei programmi (non serve per le versioni dimostrative).",
    ])
    d.heading("2. Avvio del programma di installazione")
    d.para("Inserire il CD nel lettore: dopo alcuni secondi il programma di installazione si avvia da solo. "
           "Se l'avvio automatico è disattivato, aprire il CD con Esplora risorse e fare doppio clic sul "
           "file Setup.exe che si trova nella cartella principale.")
    d.para("La finestra principale mostra a sinistra l'elenco \"Software\" con i programmi presenti sul CD e, "
           "più in basso, l'elenco \"Utility\": i menù per AutoCAD®, questa guida, le informazioni sul CD e "
           "l'esplorazione del disco. Facendo clic sul nome di un programma compaiono a destra la "
           "descrizione, l'immagine della confezione e le operazioni disponibili.")
    d.heading("3. Installazione di un programma")
    d.steps([
        "Selezionare il programma nell'elenco \"Software\" e scegliere \"Installa l'applicazione\" oppure "
        "\"Installa versione dimostrativa (DEMO)\".",
        "Leggere il contratto di licenza d'uso; per proseguire selezionare \"Accetto il contratto di "
        "licenza\" e premere \"Avanti >\". Il pulsante \"Stampa\" stampa il testo del contratto.",
        "Il programma cerca sui dischi del computer le installazioni precedenti dello stesso prodotto e "
        "le elenca con la versione installata.",
        "Scegliere l'operazione da eseguire: \"Nuova installazione\", l'aggiornamento della versione "
        "selezionata oppure la reinstallazione completa.",
        "Controllare il percorso di installazione del programma e quello dell'archivio dei dati; con "
        "\"Sfoglia...\" si sceglie un'altra cartella. Premere \"Avanti >\".",
        "Attendere la copia dei file: l'avanzamento è indicato dalla barra e dal nome del file copiato. "
        "Al termine premere \"Chiudi\".",
    ])
    d.para("Al termine dell'installazione sul desktop e nel menù Programmi si trovano i collegamenti per "
           "avviare il programma.")
    d.heading("4. Aggiornamento di una versione esistente")
    d.para("Scegliendo l'aggiornamento vengono sostituiti solo i file di base del programma: gli archivi "
           "dei lavori e le impostazioni personali non vengono toccati. Ogni file sostituito viene prima "
           "salvato con l'estensione .OLD nella stessa cartella, così da poterlo recuperare.")
    d.para("Se alcuni file sono stati personalizzati (ad esempio tabelle o modelli di stampa), il programma "
           "chiede quali sostituire: la selezione proposta è quella consigliata; \"Seleziona tutto\" e "
           "\"Deseleziona tutto\" cambiano la scelta per tutti i file.")
    d.note("La reinstallazione completa elimina tutti i file della versione esistente prima di installare "
           "di nuovo il programma: eseguire sempre una copia di salvataggio della cartella dei lavori.")
    d.heading("5. Menù di utility per AutoCAD®")
    d.para("La voce \"Menù per AutoCAD®\" dell'elenco \"Utility\" mostra le versioni di AutoCAD® e di "
           "AutoCAD LT® per le quali il CD contiene i menù di utility Velto. Dopo aver scelto la versione e "
           "accettato il contratto di licenza, controllare le cartelle proposte (installazione di AutoCAD®, "
           "blocchi, file di supporto e programmi Velto) e premere \"Avanti >\".")
    d.para("Al termine della copia una finestra riassume le operazioni per caricare il nuovo menù in "
           "AutoCAD® con il comando _menuload; le istruzioni si possono stampare.")
    d.heading("6. Programmi per il computer palmare")
    d.para("Per trasferire un programma sul palmare è necessario che sul computer sia installato ActiveSync "
           "3.0 o superiore (su Windows Vista e successivi, Centro gestione dispositivi Windows Mobile). "
           "Collegare il palmare, selezionare il programma e scegliere \"Installa l'applicazione sul computer "
           "palmare\": l'installazione si completa sul palmare alla prima sincronizzazione.")
    d.para("Le librerie .NET Compact Framework, necessarie ad alcuni programmi, si installano con la voce "
           "\"Installa librerie di supporto .NET Compact Framework\".")
    d.heading("7. Informazioni sul CD e assistenza")
    d.para("La voce \"Informazioni sul CD-ROM\" mostra il numero del CD e l'elenco dei programmi presenti con "
           "la versione, la build e la data di rilascio. Prima di contattare l'assistenza tecnica annotare "
           "questi dati e la versione di Windows e di AutoCAD® in uso: permettono di individuare subito il "
           "problema.")
    with open(path, 'wb') as f:
        f.write(d.build())


if __name__ == '__main__':
    main(sys.argv[1])
