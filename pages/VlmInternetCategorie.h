#pragma once
// TInternetCategorie: what the news pages ask of a news category of the
// current base. Never instantiated; main thread only.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class TInternetCategorie : public TClasseNonInstanciable {
  MK_CLASSE(TInternetCategorie);

 public:
  // The category exists and is published; False without a current base.
  static bool EstPublie(uint32_t ANumeroCategorie);
  // Its name; a category that does not exist raises the table's
  // EExceptionArticleInexistant.
  static Chaine StrNom(uint32_t ANumeroCategorie);
};
