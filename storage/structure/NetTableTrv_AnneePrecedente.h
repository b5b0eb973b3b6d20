#pragma once
// Stored form of the previous school years (ANNEEPRECEDENTE, in the base's
// main file), stored from 20.0.0.0 in every product. One format, written
// field by field. Layouts and examples:
// storage/school-life/format-infirmerie-personnel-previsionnel.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_AnneePrecedente.h"

class TNetBase;

// Current record, 24 bytes as stored (the text counts 4).
struct TypeNetAnneePrecedente {
  uint32_t Ident;
  Chaine Libelle;
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
MK_TYPEINFO_RECORD(TypeNetAnneePrecedente, MK_CHAMP(TypeNetAnneePrecedente, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnneePrecedente, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetAnneePrecedente, PremiereDate, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAnneePrecedente, DerniereDate, &TypeInfo_TDateTime));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAnneePrecedente) == 24);

class TNetAnneePrecedente
    : public TNetXiTrvType<TypeAnneePrecedente, TypeNetAnneePrecedente, &TypeInfo_TypeNetAnneePrecedente> {
  MK_CLASSE(TNetAnneePrecedente);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAnneePrecedente& ANet, TypeAnneePrecedente& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAnneePrecedente& AArticle, TypeNetAnneePrecedente& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurAnneePrecedente {
 public:
  // In the main file; stored from 20.0.0.0 whatever the product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
