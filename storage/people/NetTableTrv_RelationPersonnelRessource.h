#pragma once
// Stored form of the staff members' resources (RELATIONPERSONNELRESSOURCE,
// in the base's main file): a staff member and a resource of any of the
// five timetable kinds, found in the table of its kind. A kind that has no
// table keeps no resource and is reported "Ressource inexistante".
//
// Bases older than 21 did not link staff members to resources: once such a
// base is read, every staff member is given every class through the
// staff-resource service (TConvertisseurAjoutRelations).
// Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"

class TBaseXiTrv;
class TNetBase;

namespace NetTableTrv_RelationPersonnelRessource {
inline constexpr char16_t cConvertisseurAjoutRelations[] = u"RelationPersonnelRessourceAvant20";
}  // namespace NetTableTrv_RelationPersonnelRessource

#define MK_CHAMPS_TypeNetRelationPersonnelRessource(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                      \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main)                                              \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main) /* TypeGenreRessource, kept as the stored byte */ \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPersonnelRessource, 13);

class TNetRelationPersonnelRessource
    : public TNetXiTrvType<TypeRelationPersonnelRessource, TypeNetRelationPersonnelRessource,
                           &TypeInfo_TypeNetRelationPersonnelRessource> {
  MK_CLASSE(TNetRelationPersonnelRessource);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationPersonnelRessource& ANet, TypeRelationPersonnelRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationPersonnelRessource& AArticle, TypeNetRelationPersonnelRessource& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Post-read pass of bases older than 21: every staff member, in ascending
// number, is given every live class but the built-in empty class. The
// service's own result is dropped; an exception ends the pass (the
// converter dictionary reports it).
class TConvertisseurAjoutRelations : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurAjoutRelations);

 public:
  explicit TConvertisseurAjoutRelations(TBaseXiTrv* ABaseXi);
  void TraiterPostLecture() override;
  void ExecuterPostLecture();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;
};

class TInstanciateurRelationPersonnelRessource {
 public:
  // Stored from 20.0.0.0 in every product; below 21 the post-read pass is
  // added to the base's converter dictionary, registered or not.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
