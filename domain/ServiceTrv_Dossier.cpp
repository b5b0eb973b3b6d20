#include "domain/ServiceTrv_Dossier.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/AppelService.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesVieScolaire.h"
#include "domain/VlmJournalChargement.h"
#include "foundation/TypeEnsemble.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_Punition.h"

namespace ServiceTrv_Dossier {

namespace {

TBaseXiTrv* BaseDossiers() { return BaseXiVlm::BaseXiCourante(); }

TXiElementDossier* TableElements() { return BaseDossiers() != nullptr ? BaseDossiers()->XiElementDossier() : nullptr; }

// Visits ANumeros in the elements' cursor.
bool VisiterElements(const TCardinalDynArray& ANumeros, const TypeFonctionParcours& ARoutine) {
  return OutilsCurseur::VisiterNumeros(TableElements(), ANumeros, ARoutine);
}

}  // namespace

bool CreerPourElementDeGenreEtAcceder(uint32_t ANumeroElement, TypeGenreElementDossier AGenre,
                                      uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur) {
  uint32_t cree = 0;
  const bool fait = AppelService::Appeler(
      AppelService::ListeServicesCourante(), ServiceDossier, u"ServiceTrv_Dossier.CreerPourElementDeGenreEtAcceder",
      [&](IServiceDossier& S) {
        S.CreerPourElementDeGenre(AGenre, ANumeroElement, ANumeroObjetDossier, ANumeroProfesseur, cree);
      });
  if (fait && BaseDossiers() != nullptr && BaseDossiers()->XiDossier() != nullptr)
    BaseDossiers()->XiDossier()->GestionCourant()->Acceder(cree);
  return fait;
}

bool Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceDossier, u"ServiceTrv_Dossier.Supprimer",
                               [&](IServiceDossier& S) { S.Supprimer(ANumero); });
}

bool SupprimerCourant() {
  return Supprimer(OutilsCurseur::NumeroCourant(BaseDossiers() != nullptr ? BaseDossiers()->XiDossier() : nullptr));
}

bool SupprimerTableau(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceDossier, u"ServiceTrv_Dossier.SupprimerTableau", ATableau,
      [&](IServiceDossier& S) { return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur); });
}

bool PourChaqueElementDuDossier(uint32_t ANumeroDossier, const TypeFonctionParcours& ARoutine) {
  if (TableElements() == nullptr) return false;
  return VisiterElements(TableElements()->NumerosElementsDeDossier(ANumeroDossier), ARoutine);
}

bool PourChaqueElementDuDossierCourant(const TypeFonctionParcours& ARoutine) {
  return PourChaqueElementDuDossier(
      OutilsCurseur::NumeroCourant(BaseDossiers() != nullptr ? BaseDossiers()->XiDossier() : nullptr), ARoutine);
}

bool PourChaqueElementDeGenre(TypeGenreElementDossier AGenre, uint32_t ANumeroElement,
                              const TypeFonctionParcours& ARoutine) {
  if (TableElements() == nullptr) return false;
  return VisiterElements(TableElements()->NumerosElementsDElement(ANumeroElement, AGenre), ARoutine);
}

int32_t NombreElementsDuDossierCourant() {
  if (TableElements() == nullptr) return 0;
  return TableElements()->NumerosElementsDeDossier(OutilsCurseur::NumeroCourant(BaseDossiers()->XiDossier())).Length();
}

void SupprimerDossiersEnDoubleDesPunitions() {
  TBaseXiTrv* base = BaseDossiers();
  if (base == nullptr || base->XiPunition() == nullptr || base->XiDossier() == nullptr || TableElements() == nullptr)
    return;
  TXiElementDossier* elements = TableElements();
  TXiDossier* dossiers = base->XiDossier();
  TGardeCurseur gardePunitions(base->XiPunition());
  TGardeCurseur gardeElements(elements);
  TGardeCurseur gardeDossiers(dossiers);
  TSuppressionsApresChargement suppressions(dossiers, rsDomaineJournalDossier);
  for (const uint32_t punition : *base->XiPunition()) {
    const TCardinalDynArray elementsDePunition = elements->NumerosElementsDElement(punition, GE_Punition);
    TypeEnsembleCardinal seuls;
    for (const uint32_t element : elementsDePunition) {
      TypeElementDossier article;
      if (!elements->TryLireArticle(element, article)) continue;
      if (elements->NumerosElementsDeDossier(article.NumeroDossier).Length() == 1) seuls.Ajouter(element);
    }
    if (elementsDePunition.Length() <= 1) continue;
    // When every file holds the punishment alone, the last one stays.
    const int32_t aSupprimer = seuls.Count() == elementsDePunition.Length() ? seuls.Count() - 1 : seuls.Count();
    for (int32_t i = 0; i < aSupprimer; ++i) {
      TypeElementDossier article;
      if (!elements->TryLireArticle(seuls.Element(i), article)) continue;
      elements->GestionCourant()->Acceder(seuls.Element(i));
      dossiers->GestionCourant()->Acceder(article.NumeroDossier);
      suppressions.Ajouter(article.NumeroDossier, LoadResString(rsDomaineRaisonDossierEnDouble));
      SupprimerCourant();
    }
  }
  suppressions.Journaliser();
}

}  // namespace ServiceTrv_Dossier
