#pragma once
// The sites of the establishment and the settings of the moves between
// sites during the day. Plain registration, mask 10. Every site may be
// renamed and recoloured; the main site may not be deleted. A deleted site
// first lets go of everything on it, in one transaction: its courses leave
// it on every week through the course API (any refusal stops the deletion),
// its rooms move to the main site and its journeys go. The settings are
// those of the base's site parameter block, changed as they are given: no
// transaction, no check. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Site.h"

class TParametresSite;
class TXiSite;

class TServiceSite final : public TServiceLocal, public IServiceSite {
  MK_CLASSE(TServiceSite);

 public:
  TServiceSite(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) override;
  // The table's defaults (a site of the school's own) with the name and the
  // colour; the table refuses a name already taken.
  void Creer(const Chaine& ANom, int32_t ACouleur, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSite);

  void ModifierGenreActivation(TypeGenreActivation AGenreActivation) override;
  // Breaks 1 to 3; any other number changes nothing and says nothing.
  void ModifierActivationPause(int32_t ANumeroPause, bool AActivation) override;
  void ModifierPositionPause(int32_t ANumeroPause, uint32_t APosition) override;
  void ModifierMaxChangementsProfs(int32_t AMaxChangement) override;
  void ModifierMaxChangementsEleves(int32_t AMaxChangement) override;

  // The site must exist and not be the main one
  // (TResultatBaseArticleParDefaut); then in one transaction: its courses
  // set to no site on every week by the course API (a refusal raises
  // "Erreur(s) lors de la suppression d'un article"), its rooms given the
  // main site by the rooms' service, its journeys from it then to it
  // deleted by the journeys' service, and the row deleted. Any failure
  // undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSite) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSite& Xi() const;
  TParametresSite& Parametres() const;
};
