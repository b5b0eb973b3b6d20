#include "services/timetable/ImplServiceTrv_AnnulationCours.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/TypeEnsemble.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"

MK_DEFINIR_CLASSE(TServiceAnnulationCours, TServiceLocal, nullptr)

TServiceAnnulationCours::TServiceAnnulationCours(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                 TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceAnnulationCours::EnregistrerProxies() { EnregistrerLocal(IServiceAnnulationCours::IID); }

bool TServiceAnnulationCours::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceAnnulationCours, IServiceAnnulationCours>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

void TServiceAnnulationCours::AjouterPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 uint32_t ANumeroCauseAnnulation,
                                                 const TypeDomaine& ADomaineAnnulation) {
  if (ADomaineAnnulation == DomaineVide) return;
  const uint32_t annulation =
      BaseTrv().XiAnnulationCours()->NumeroAnnulation(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  const IPtr<IServiceAnnulationCoursDirect> direct = Service<IServiceAnnulationCoursDirect>();
  if (annulation != 0) {
    direct->ModifierDomaine(annulation, DomaineVide, ADomaineAnnulation);
  } else {
    uint32_t cree = 0;
    direct->Creer(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaineAnnulation, cree);
  }
}

void TServiceAnnulationCours::EnleverPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 uint32_t ANumeroCauseAnnulation,
                                                 const TypeDomaine& ADomaineAnnulation) {
  const uint32_t annulation =
      BaseTrv().XiAnnulationCours()->NumeroAnnulation(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  if (annulation != 0)
    Service<IServiceAnnulationCoursDirect>()->ModifierDomaine(annulation, ADomaineAnnulation, DomaineVide);
}

void TServiceAnnulationCours::SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) {
  const TypeListeCardinal annulations = BaseTrv().XiAnnulationCours()->NumerosAnnulationsDansDomaine(ADomaine);
  Service<IServiceAnnulationCoursDirect>()->ModifierDomaineTableau(annulations.VersTableau(), ADomaine, DomaineVide,
                                                                   OOT_AnnulerSiErreur);
}

void TServiceAnnulationCours::DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) {
  AjouterPourLeCours(ANumeroCours, cacTemporaire, 0, ADomaineAnnulation);
}

void TServiceAnnulationCours::SupprimerPreventives() {
  TXiAnnulationCours& table = *BaseTrv().XiAnnulationCours();
  std::vector<uint32_t> preventives;
  TypeEnsembleCardinal cours;
  TypeDomaine semaines;
  for (const uint32_t numero : NumerosArticles(table)) {
    TypeAnnulationCours annulation;
    table.LireArticle(numero, annulation);
    if (annulation.GenreCauseAnnulation != cacTemporaire) continue;
    preventives.push_back(numero);
    cours.Ajouter(annulation.NumeroCours);
    semaines = semaines + annulation.DomaineAnnulation;
  }
  Service<IServiceAnnulationCoursDirect>()->ModifierDomaineTableau(preventives, DomaineComplet, DomaineVide,
                                                                   OOT_AnnulerSiErreur);
  if (cours.Count() == 0) return;
  const IPtr<IServiceRelationCoursEtiquette> etiquettes = Service<IServiceRelationCoursEtiquette>();
  for (const uint32_t numeroCours : cours.VersTableau())
    etiquettes->SupprimerSiCoursNonAnnule(numeroCours, semaines.FSemaines);
}
