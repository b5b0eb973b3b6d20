#pragma once
// Stored form of the course contents of the lesson book (CONTENUDECOURS, in
// the base's main file): category, title and text. One format, written
// field by field; the category is optional.
// Layouts and examples: storage/timetable/format-cours.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"

class TNetBase;

// 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetContenuDeCours(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, IdentCategorie, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Titre, &TypeInfo_String, Copie)             \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetContenuDeCours, 16);

class TNetContenuDeCours
    : public TNetXiTrvType<TypeContenuDeCours, TypeNetContenuDeCours, &TypeInfo_TypeNetContenuDeCours> {
  MK_CLASSE(TNetContenuDeCours);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetContenuDeCours& ANet, TypeContenuDeCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeContenuDeCours& AArticle, TypeNetContenuDeCours& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurContenuDeCours {
 public:
  // CONTENUDECOURS in the main file, stored from 20.0.0.0 in every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
