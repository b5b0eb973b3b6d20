#pragma once
// The towns of a school base, to which contact details, the birth data of
// pupils and teachers and the pupils of the administrative import refer.
// The published base runs this service itself: its main interface is
// registered only when the main server announced none (a proxy already
// there keeps serving), and its integrity interface, which counts the rows
// that refer to a town, is always registered, local-only. A town's name is
// checked at creation only. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Ville.h"

class TXiVille;

class TServiceVille final : public TServiceLocal, public IServiceVille, public IServiceIntegriteVille {
  MK_CLASSE(TServiceVille);

 public:
  TServiceVille(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given; an empty name raises
  // "Modification impossible" (TResultatBaseModificationElementImpossible)
  // and creates nothing. A name of blanks is a name.
  void CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) override;
  // The table's defaults, the name and the department; the same refusal.
  void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceVille);
  // In one transaction, each array call made even when it has no row: the
  // contact details, the memory contact details, the pupils' birth town,
  // the administrative import's pupils (one by one), the teachers' birth
  // town set to no town, then the town deleted (its table refuses while a
  // row still refers to it). Only the town's existence is checked.
  void Supprimer(uint32_t ANumeroVille) override;

  // The rows that refer to the town, in the interface's order, and whether
  // its table lets it go. A number that designates no town raises
  // EExceptionArticleInexistant: its counts would be those of the rows
  // without town.
  bool CompterReferences(uint32_t ANumeroVille, uint32_t& ANbElevesNes, uint32_t& ANbElevesGEPNes,
                         uint32_t& ANbCoordonneesMemoire, uint32_t& ANbEleves, uint32_t& ANbResponsables,
                         uint32_t& ANbProfesseurs, uint32_t& ANbPersonnels, uint32_t& ANbInspecteurs,
                         uint32_t& ANbEtablissements) override;

  // The pupils of the administrative-import mirror born in the town
  // ANumeroVille given ANouvelleVille as birth town, one by one through
  // that mirror's service on AService's base list (a town's deletion, a
  // department's merge of its towns).
  static void DeplacerNaissancesElevesGEP(const TServiceLocal& AService, uint32_t ANumeroVille,
                                          uint32_t ANouvelleVille);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiVille& Xi() const;
  // An empty name raises the refusal of a value.
  void VerifierLibelle(const Chaine& ALibelle) const;
};
