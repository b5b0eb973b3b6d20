#include "domain/VlmSanction.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesVieScolaire.h"
#include "domain/ServiceTrv_Sanction.h"
#include "domain/VlmConfirmation.h"
#include "domain/VlmNatureSanction.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace {

TBaseXiTrv* BaseSanctions() { return BaseXiVlm::BaseXiCourante(); }

TXiSanction* TableSanctions() { return BaseSanctions() != nullptr ? BaseSanctions()->XiSanction() : nullptr; }

// The sanctions in (pupil, request date) order; of one pupil when
// ANumeroEleve is not 0.
TypeListeCardinal SanctionsSelonEleveEtDate(uint32_t ANumeroEleve, bool ATous) {
  TypeListeCardinal sanctions;
  TXiSanction* table = TableSanctions();
  if (table == nullptr) return sanctions;
  TGardeCurseur garde(table);
  const auto ajouter = [&](const TypeSanction&) {
    sanctions.Ajouter(table->GestionCourant()->NumeroArticleCourant());
    return false;
  };
  if (ATous) {
    OutilsCurseur::ParcourirIndexDepuisPremier<TypeSanction>(table->GestionCourant(), table->FIndexEleveDate, ajouter);
  } else {
    TypeSanction cle{};
    cle.NumeroEleve = ANumeroEleve;
    OutilsCurseur::ParcourirIndexDepuisCle<TypeSanction>(
        table->GestionCourant(), table->FIndexEleveDate, cle,
        [&](const TypeSanction& S) { return S.NumeroEleve == ANumeroEleve; }, ajouter);
  }
  return sanctions;
}

TypeGenreSanction GenreDeSanction(const TypeSanction& ASanction) {
  return TNatureSanction::EstDeGenre(ASanction.NumeroNatureSanction);
}

bool LireSanction(uint32_t ANumero, TypeSanction& ASanction) {
  return TableSanctions() != nullptr && TableSanctions()->TryLireArticle(ANumero, ASanction);
}

TypeDemiJournee DemiJourneeDePlace(TRequetesPlaces* APlaces, uint32_t APlace) {
  return APlaces->EstApresMidi(APlace) ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin;
}

}  // namespace

TypeListeCardinal TSanction::ListeSanctions() { return SanctionsSelonEleveEtDate(0, true); }

TypeListeCardinal TSanction::ListeSanctionsDEleve(uint32_t ANumeroEleve) {
  return SanctionsSelonEleveEtDate(ANumeroEleve, false);
}

int32_t TSanction::NombreSanctionsDEleve(uint32_t ANumeroEleve) { return ListeSanctionsDEleve(ANumeroEleve).Count(); }

bool TSanction::EstUneExclusionDemiJournee(const TypeSanction& AArticle) {
  // The duration is a single: 0.5 is exact in it, no tolerance is wanted.
  return GenreDeSanction(AArticle) == GS_ExclusionTemporaire && AArticle.Duree == 0.5f;
}

bool TSanction::EstUneExclusionDemiJournee(uint32_t ANumero) {
  TypeSanction sanction;
  return LireSanction(ANumero, sanction) && EstUneExclusionDemiJournee(sanction);
}

bool TSanction::EstUneExclusionInternat(const TypeSanction& AArticle) {
  return GenreDeSanction(AArticle) == GS_ExclusionInternat;
}

bool TSanction::EstUneExclusionInternat(uint32_t ANumero) {
  TypeSanction sanction;
  return LireSanction(ANumero, sanction) && EstUneExclusionInternat(sanction);
}

bool TSanction::AUneLettreEnvoyee(uint32_t ANumero) {
  TypeSanction sanction;
  return LireSanction(ANumero, sanction) && sanction.LettreEnvoyee;
}

TypeListeCardinal TSanction::ListeExclusionDEleveDeGenre(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                         uint32_t APlaceFin, TypeGenreSanction AGenreSanction) {
  TypeListeCardinal exclusions;
  TRequetesPlaces* places = BaseSanctions() != nullptr ? BaseSanctions()->RequetesPlaces() : nullptr;
  if (places == nullptr) return exclusions;
  const TDateTime debut = places->DateDePlace(APlaceDebut), fin = places->DateDePlace(APlaceFin);
  const TypeListeCardinal sanctions = ListeSanctionsDEleve(ANumeroEleve);
  for (int32_t i = 0; i < sanctions.Count(); ++i) {
    TypeSanction sanction;
    if (!LireSanction(sanctions.Element(i), sanction) || GenreDeSanction(sanction) != AGenreSanction) continue;
    if (sanction.DateDebut <= fin && sanction.DateFin >= debut) exclusions.Ajouter(sanctions.Element(i));
  }
  return exclusions;
}

TypeListeCardinal TSanction::ListeExclusionInternatDEleve(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                          uint32_t APlaceFin) {
  return ListeExclusionDEleveDeGenre(ANumeroEleve, APlaceDebut, APlaceFin, GS_ExclusionInternat);
}

TypeListeCardinal TSanction::ListeExclusionDemiPensionDEleve(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                             uint32_t APlaceFin) {
  return ListeExclusionDEleveDeGenre(ANumeroEleve, APlaceDebut, APlaceFin, GS_ExclusionDP);
}

TypeListeCardinal TSanction::ListeExclusionTemporaireDEleve(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                            uint32_t APlaceFin) {
  TypeListeCardinal exclusions;
  const TypeListeCardinal datees =
      ListeExclusionDEleveDeGenre(ANumeroEleve, APlaceDebut, APlaceFin, GS_ExclusionTemporaire);
  TRequetesPlaces* places = BaseSanctions() != nullptr ? BaseSanctions()->RequetesPlaces() : nullptr;
  for (int32_t i = 0; i < datees.Count(); ++i) {
    TypeSanction sanction;
    if (!LireSanction(datees.Element(i), sanction)) continue;
    if (EstUneExclusionDemiJournee(sanction) && sanction.DemiJourneeDebut != DemiJourneeDePlace(places, APlaceDebut) &&
        sanction.DemiJourneeDebut != DemiJourneeDePlace(places, APlaceFin))
      continue;
    exclusions.Ajouter(datees.Element(i));
  }
  return exclusions;
}

Chaine TSanction::StrDuree(uint32_t ANumero) {
  TypeSanction sanction;
  if (!LireSanction(ANumero, sanction)) return Chaine();
  const Chaine nombre = FloatToStr(sanction.Duree) + u" ";
  switch (sanction.GenreDuree) {
    case DS_Jour:
      if (sanction.Duree == 0.5f) return LoadResString(rsDomaineDureeDemi) + LoadResString(rsDomaineJournee);
      if (EstUneExclusionInternat(sanction))
        return nombre + LoadResString(sanction.Duree >= 2 ? rsDomaineNuits : rsDomaineNuit);
      return nombre + LoadResString(sanction.Duree >= 2 ? rsDomaineJours : rsDomaineJour);
    case DS_Semaine: return nombre + LoadResString(sanction.Duree >= 2 ? rsDomaineSemaines : rsDomaineSemaineDuree);
    case DS_Mois: return nombre + LoadResString(rsDomaineMois);
  }
  return Chaine();
}

namespace VlmSanction {

bool PourChaqueSanction(const TypeFonctionParcours& ARoutine) {
  return OutilsCurseur::VisiterTable(TableSanctions(), ARoutine);
}

TypeCriteresExtractionSanction& CriteresExtraction() {
  static TypeCriteresExtractionSanction criteres;
  return criteres;
}

void ViderCriteresExtraction(TypeCriteresExtractionSanction& ACriteres) {
  ACriteres.DatesDemande = TypeDatePeriode{};
  ACriteres.TabDecideur.Vider();
  ACriteres.TabClasses.Vider();
  ACriteres.TabNature.Vider();
}

void ReinitialiserCriteres() { ViderCriteresExtraction(CriteresExtraction()); }

void InitialiserCriteresExtraction(TypeCriteresExtractionSanction& ACriteres) {
  ViderCriteresExtraction(ACriteres);
  TBaseXiTrv* base = BaseSanctions();
  if (base == nullptr) return;
  const TDateTime premiere = base->ParametresAnnee()->GetPremiereDate();
  const TDateTime aujourdhui = Date();
  int64_t semaines = 1;
  if (aujourdhui >= premiere && aujourdhui <= premiere + 364) semaines = Trunc(aujourdhui - premiere) / 7;
  ACriteres.DatesDemande.Debut = premiere + 7 * semaines;
  ACriteres.DatesDemande.Fin = base->ParametresGrille()->AjouterJoursOuvres(
      base->ParametresGrille()->GetNombreJoursOuvres() - 1, ACriteres.DatesDemande.Debut);
  ACriteres.TabDecideur.Ajouter(0);
  for (const uint32_t numero : *base->XiPersonnel()) {
    TypePersonnel personnel;
    if (base->XiPersonnel()->TryLireArticle(numero, personnel) && personnel.AutoriseSanction)
      ACriteres.TabDecideur.Ajouter(numero);
  }
  for (const uint32_t numero : *base->XiClasse()) ACriteres.TabClasses.Ajouter(numero);
  ACriteres.TabNature.Ajouter(0);
  for (const uint32_t numero : *base->XiNatureSanction()) ACriteres.TabNature.Ajouter(numero);
}

void CorrigerSanctionsApresChargement(const TypeVersion& AVersion, TNetBase*) {
  TXiSanction* table = TableSanctions();
  if (table == nullptr ||
      !Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 9})))
    return;
  TGardeCurseur garde(table);
  for (const uint32_t numero : *table) {
    TypeSanction sanction;
    if (!table->TryLireArticle(numero, sanction)) continue;
    const TDateTime debut = std::trunc(sanction.DateDebut), fin = std::trunc(sanction.DateFin);
    if (debut == sanction.DateDebut && fin == sanction.DateFin) continue;
    table->GestionCourant()->Acceder(numero);
    ServiceTrv_Sanction::ModifierDateDebutCourante(debut);
    ServiceTrv_Sanction::ModifierDateFinCourante(fin);
    VlmConfirmation::JournaliserCorrection(rsDomaineJournalSanction, sanction.Ident,
                                           LoadResString(rsDomaineCorrectionDatesSanction));
  }
}

void ProposerDepersonnalisationDesSanctionsDePlusDUnAn() {
  TXiSanction* table = TableSanctions();
  if (table == nullptr) return;
  TypeEnsembleCardinal anciennes;
  const TDateTime maintenant = Now();
  for (const uint32_t numero : *table) {
    TypeSanction sanction;
    if (table->TryLireArticle(numero, sanction) && sanction.NumeroEleve != 0 && sanction.DateDemande > 0 &&
        sanction.DateDemande + 364 < maintenant)
      anciennes.Ajouter(numero);
  }
  if (anciennes.Count() == 0) return;
  if (!VlmConfirmation::Confirmer(LoadResString(rsDomaineQuestionDepersonnaliserSanctions), anciennes.Count())) return;
  const TDynArray<uint32_t> tableau = anciennes.VersTableau();
  ServiceTrv_Sanction::DepersonnaliserTableau(tableau);
  VlmConfirmation::Informer(IntToStr(anciennes.Count()) + u" " + LoadResString(rsDomaineSanctionsDepersonnalisees));
}

}  // namespace VlmSanction
