;; acaddoc.lsp - caricato da AutoCAD all'apertura di ogni disegno
(if (findfile "vlutil.lsp") (load "vlutil"))
(princ)
