#pragma once
// Stored form of the insurance companies (COMPAGNIEASSURANCE, in the base's
// main file): one record, written field by field, in every base from 20.
// Layout: storage/people/format-personnes-comptes.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"

class TNetBase;

// 8 bytes as stored (the text counts 4).
struct TypeNetCompagnieAssurance {
  uint32_t Ident;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeNetCompagnieAssurance, MK_CHAMP(TypeNetCompagnieAssurance, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCompagnieAssurance, Nom, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetCompagnieAssurance) == 8);

class TNetCompagnieAssurance
    : public TNetXiTrvType<TypeCompagnieAssurance, TypeNetCompagnieAssurance, &TypeInfo_TypeNetCompagnieAssurance> {
  MK_CLASSE(TNetCompagnieAssurance);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCompagnieAssurance& ANet, TypeCompagnieAssurance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCompagnieAssurance& AArticle, TypeNetCompagnieAssurance& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurCompagnieAssurance {
 public:
  // COMPAGNIEASSURANCE, stored from 20.0.0.0 in every product kind.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
