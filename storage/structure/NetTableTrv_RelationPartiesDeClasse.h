#pragma once
// Stored form of the pairs of class parts (RELATIONPARTIESDECLASSE, in the
// base's main file): both parts are required; whether the pair is required
// and whether a user made it are copied as stored. Layouts and examples:
// storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationPartiesDeClasse(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentPartie1, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPartie2, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, Obligatoire, &TypeInfo_Boolean, Copie)   \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPartiesDeClasse, 14);

class TNetRelationPartiesDeClasse
    : public TNetXiTrvType<TypeRelationPartiesDeClasse, TypeNetRelationPartiesDeClasse,
                           &TypeInfo_TypeNetRelationPartiesDeClasse> {
  MK_CLASSE(TNetRelationPartiesDeClasse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationPartiesDeClasse& ANet, TypeRelationPartiesDeClasse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationPartiesDeClasse& AArticle, TypeNetRelationPartiesDeClasse& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationPartiesDeClasse {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
