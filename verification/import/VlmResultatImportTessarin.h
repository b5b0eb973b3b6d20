#pragma once
// A result of the grade-book import that carries a message and is no error:
// the importers' alerts and not-found messages, and the wrapper under which a
// non-error sub-result is put, so that alerts stay non-errors at every level
// of the tree and the import still commits. Like every result, it is freed
// with its last reference.
//
// Complete form: the result's (the number of direct sub-results, then each as
// an object), then the message (WriteString).
#include "foundation/Resultat.h"

class TVlmResultatImportTessarin : public TResultat {
  MK_OBJET_SERIALISABLE(TVlmResultatImportTessarin, TResultat);

 public:
  explicit TVlmResultatImportTessarin(const Chaine& AMessage = Chaine());

  Chaine GetMessage() override;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  Chaine FMessage;
};

// Declares TVlmResultatImportTessarin, so that a formatter re-creates it from
// its class name; called once at start.
void DeclarerVlmResultatImportTessarin();
