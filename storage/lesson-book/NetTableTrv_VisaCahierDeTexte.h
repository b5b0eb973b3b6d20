#pragma once
// Stored form of the visas put on lesson books (VISACAHIERDETEXTE, in the
// base's main file): the lesson-book entry (required), who put the visa (an
// inspector or a staff member, by genre; none for the administration), its
// date and a comment. One record, written field by field. A visa of another
// genre keeps no individual and reports "Individu inexistant".
// Layouts and examples: storage/lesson-book/format-cahier-de-textes.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

class TNetBase;

// 25 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetVisaCahierDeTexte(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                              \
  CHAMP(uint32_t, IdentCahierDeTexte, &TypeInfo_Cardinal, Main)                  \
  CHAMP(TypeGenreIndividu, GenreIndividu, &TypeInfo_TypeGenreIndividu, Ecriture) \
  CHAMP(uint32_t, IdentIndividu, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TDateTime, DateVisa, &TypeInfo_TDateTime, Copie)                         \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetVisaCahierDeTexte, 25);

class TNetVisaCahierDeTexte
    : public TNetXiTrvType<TypeVisaCahierDeTexte, TypeNetVisaCahierDeTexte, &TypeInfo_TypeNetVisaCahierDeTexte> {
  MK_CLASSE(TNetVisaCahierDeTexte);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // A genre beyond its enumeration reads as the administration, reported.
  void ConvertirDepuisNet(const TypeNetVisaCahierDeTexte& ANet, TypeVisaCahierDeTexte& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeVisaCahierDeTexte& AArticle, TypeNetVisaCahierDeTexte& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;

 private:
  // The table of the individuals of AGenre (inspectors, staff); nil for the
  // other genres.
  TXiClientServeur_* TableIndividus(TypeGenreIndividu AGenre);
};

class TInstanciateurVisaCahierDeTexte {
 public:
  // VISACAHIERDETEXTE, in the main file, stored from 20.0.0.0 in every
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
