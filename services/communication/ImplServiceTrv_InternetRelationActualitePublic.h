#pragma once
// The public of the news items: one row per item and member (a class,
// group, teacher, guardian, pupil, internship master, inspector or staff
// member, named by its genre and its number in the table the genre
// selects), with whether that member has read the item. A relation starts
// unread. No operation opens a transaction: the callers' cascades hold
// theirs. Plain registration, mask 10. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"

class TXiClientServeur_;

namespace InternetPublics {

// The table the base gives the genre's members; nil for a genre without
// one.
TXiClientServeur_* TableDuPublic(TBaseXi& ABase, TypeGenreInternetPublic AGenrePublic);
// "Article inexistant" unless ANumeroPublic is 0 or a row of the genre's
// table; a genre without table refuses every number, 0 included.
void VerifierPublic(TBaseXi& ABase, TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic);
// The table whose rows an array of members of the genre numbers, to which
// the array's partial result is bound so that its failed members travel as
// their own idents; ARelations for a genre without table.
TXiClientServeur_& TableDesPublics(TBaseXi& ABase, TypeGenreInternetPublic AGenrePublic, TXiClientServeur_& ARelations);

}  // namespace InternetPublics

class TServiceInternetRelationActualitePublic final : public TServiceLocal,
                                                      public IServiceInternetRelationActualitePublic {
  MK_CLASSE(TServiceInternetRelationActualitePublic);

 public:
  TServiceInternetRelationActualitePublic(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks its references).
  void CreerSurModele(TypeInternetRelationActualitePublic& AInternetRelationActualitePublic,
                      uint32_t& ANumeroCree) override;
  // The member (0 passes without any lookup) and the item checked, then an
  // unread relation created.
  void AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                               uint32_t ANumeroInternetActualite, uint32_t& ANumeroCree) override;
  // AjouterPublicAActualite for each member, successes counted; the new
  // numbers are not returned.
  IPtr<IResultat> AjouterTableauPublicsAActualite(TypeGenreInternetPublic AGenrePublic,
                                                  TOpenArray<uint32_t> ATableauPublics,
                                                  uint32_t ANumeroInternetActualite,
                                                  TypeOptionOperationTableau AOption) override;
  MK_OPERATIONS_GENEREES(TServiceInternetRelationActualitePublic);
  void Supprimer(uint32_t ANumeroInternetRelationActualitePublic) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetRelationActualitePublic& Xi() const;
};
