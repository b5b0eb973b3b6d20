#pragma once
// The homework templates: ready-made homework texts of a teacher or of the
// school (teacher 0). The five built-in ones, made by the default-row
// manager, may be neither renamed nor deleted; nothing refers to a
// template, so a deletion touches no other row. Plain registration, mask
// 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire.h"

class TServiceModeleTravailAFaire final : public TServiceLocal, public IServiceModeleTravailAFaire {
  MK_CLASSE(TServiceModeleTravailAFaire);

 public:
  TServiceModeleTravailAFaire(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire, uint32_t& ANumeroCree) override;
  // A user template of that teacher (0: of the school); a teacher number
  // without a row raises "Article inexistant".
  void Creer(uint32_t ANumeroProfesseur, const Chaine& ALibelle, TypeGenreTravailAFaire AGenreTAF,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceModeleTravailAFaire);
  // Refused on a built-in template.
  void Supprimer(uint32_t ANumeroModeleTravailAFaire) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiModeleTravailAFaire& Xi() const;
};
