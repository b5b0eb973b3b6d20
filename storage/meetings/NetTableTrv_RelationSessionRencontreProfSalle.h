#pragma once
// Stored form of the room in which each teacher receives during a meeting session
// (RELATIONSESSIONRENCONTREPROFSALLE, in the base's main file), from 20. The record
// holds the references only, by IDENT.
// Layouts: storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"

class TNetBase;

// Current record, 16 bytes.
#define MK_CHAMPS_TypeNetRelationSessionRencontreProfSalle(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)            \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentSalle, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentSessionRencontre, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationSessionRencontreProfSalle, 16);

// Professeur required; Salle required; SessionRencontre required.
class TNetRelationSessionRencontreProfSalle
    : public TNetXiTrvType<TypeRelationSessionRencontreProfSalle, TypeNetRelationSessionRencontreProfSalle,
                           &TypeInfo_TypeNetRelationSessionRencontreProfSalle> {
  MK_CLASSE(TNetRelationSessionRencontreProfSalle);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationSessionRencontreProfSalle& ANet,
                          TypeRelationSessionRencontreProfSalle& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationSessionRencontreProfSalle& AArticle,
                        TypeNetRelationSessionRencontreProfSalle& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurRelationSessionRencontreProfSalle {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
