#pragma once
// Stored form of the room in which each teacher receives during a meeting session
// (RELATIONSESSIONRENCONTREPROFSALLE, in the base's main file), from 20. The record
// holds the references only, by IDENT.
// Layouts: storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 16 bytes.
struct TypeNetRelationSessionRencontreProfSalle {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  uint32_t IdentSalle;
  uint32_t IdentSessionRencontre;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationSessionRencontreProfSalle) == 16 &&
              offsetof(TypeNetRelationSessionRencontreProfSalle, IdentSessionRencontre) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationSessionRencontreProfSalle,
                   MK_CHAMP(TypeNetRelationSessionRencontreProfSalle, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSessionRencontreProfSalle, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSessionRencontreProfSalle, IdentSalle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSessionRencontreProfSalle, IdentSessionRencontre, &TypeInfo_Cardinal));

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
