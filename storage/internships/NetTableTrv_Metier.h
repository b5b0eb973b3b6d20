#pragma once
// Stored form of the trades (METIER, always in the base's single file):
// ident and label, from 20.0.0.0 in every product. Layouts:
// storage/internships/format-entreprises.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_Metier.h"

class TNetBase;

// 8 bytes as stored (the text counts 4).
struct TypeNetMetier {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetMetier, MK_CHAMP(TypeNetMetier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMetier, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMetier) == 8);

class TNetMetier : public TNetXiTrvType<TypeMetier, TypeNetMetier, &TypeInfo_TypeNetMetier> {
  MK_CLASSE(TNetMetier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMetier& ANet, TypeMetier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMetier& AArticle, TypeNetMetier& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurMetier {
 public:
  // METIER in the single file, from 20.0.0.0 whatever the product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
