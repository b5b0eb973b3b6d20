#pragma once
// Keeps one line formatter open on the file a journal currently writes to,
// and replaces it when the journal moves to another file. Files are opened at
// their end, so that the header goes only in front of a file's first line.
// The formatters write through a TFluxFichierJournal: one system call per
// line, the position kept by the stream.
// Main thread only (the journals' thread).
#include <memory>

#include "foundation/FormateurTexte.h"

class TCacheFormateurFichierTexte : public TObject {
  MK_CLASSE(TCacheFormateurFichierTexte);

 public:
  // AEntete: the header of every formatter the cache makes.
  explicit TCacheFormateurFichierTexte(ChaineVue AEntete);
  // Frees the formatter, which closes its file.
  ~TCacheFormateurFichierTexte() override;
  TCacheFormateurFichierTexte(const TCacheFormateurFichierTexte&) = delete;
  TCacheFormateurFichierTexte& operator=(const TCacheFormateurFichierTexte&) = delete;

  // The formatter writing at the end of AFileName (created empty when
  // missing), in UTF-8, indented by two blanks and raising its errors. The
  // same name (exactly) gives the same formatter; another name closes the
  // current file first. A file that cannot be created or opened raises
  // (EFCreateError / EFOpenError), and the cache is then left without a file.
  // The formatter stays the cache's: it is freed when the name changes or
  // with the cache.
  IPtr<IFormatter> GetFormateur(const Chaine& AFileName);

 private:
  Chaine FEntete;
  Chaine FNomFichier;
  std::unique_ptr<TFormateurTexte> FFormateur;
};
