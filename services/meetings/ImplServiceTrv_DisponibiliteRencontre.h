#pragma once
// The unavailabilities of the participants of a parents' meeting session:
// one map of 45 words per session and participant (the session itself, a
// teacher, a guardian or a meeting), created, replaced whole or deleted. A
// map of any other length is refused before anything is written. The
// table checks the references and that one participant has one map per
// session. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"

class TServiceDisponibiliteRencontre final : public TServiceLocal, public IServiceDisponibiliteRencontre {
  MK_CLASSE(TServiceDisponibiliteRencontre);

 public:
  TServiceDisponibiliteRencontre(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre, uint32_t ANumeroRencontre,
             const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites, uint32_t& ANumeroCree) override;
  void ModifierIndisponibilite(uint32_t ANumeroDisponibiliteRencontre,
                               const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) override;
  void Supprimer(uint32_t ANumeroDisponibiliteRencontre) override;
  MK_OPERATIONS_GENEREES(TServiceDisponibiliteRencontre);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDisponibiliteRencontre& Xi() const;
};
