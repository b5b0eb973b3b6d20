#include "services/school-life/ImplServiceTrv_Sanction.h"

#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_RegimeEleve.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/school-life/Aux_DossiersIncidents.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Sanction.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSanction, IServiceSanction, DescriptionServiceSanction, cMasqueClientsTrvEtVlm)

namespace {

// The days of a period, its first and last counted: 1 while the end lies
// less than a day from the start, else the span plus one (a fraction
// kept).
float NombreJoursPeriode(TDateTime ADebut, TDateTime AFin) {
  const double ecart = AFin - ADebut;
  if (std::trunc(ecart) == 0) return 1;
  return static_cast<float>(ecart + 1);
}

// The meals a kind of sanction keeps the pupil from, lunch first.
std::vector<TypeGenreRepasEleve> RepasExclus(TypeGenreSanction AGenre) {
  switch (AGenre) {
    case GS_ExclusionTemporaire: return {RepasMidi, RepasSoir};
    case GS_ExclusionInternat: return {RepasSoir};
    case GS_ExclusionDP: return {RepasMidi};
    default: return {};
  }
}

// The end of a period of both dates set after a change of its duration:
// kept when it already falls there; capped at the year's last date, the
// duration then counted in days up to it.
void RecalculerDateFin(TypeSanction& ASanction, TDateTime ADerniereDate) {
  if (ASanction.DateDebut == 0 || ASanction.DateFin == 0) return;
  const float jours = TXiSanction::DureeEnJours(ASanction.GenreDuree, ASanction.Duree);
  const TDateTime fin = ASanction.GenreDuree == DS_Jour && jours <= 1
                            ? ASanction.DateDebut
                            : ASanction.DateDebut + static_cast<double>(jours) - 1;
  if (fin == ASanction.DateFin) return;
  if (fin > ADerniereDate) {
    ASanction.DateFin = ADerniereDate;
    ASanction.GenreDuree = DS_Jour;
    ASanction.Duree = NombreJoursPeriode(ASanction.DateDebut, ADerniereDate);
  } else {
    ASanction.DateFin = fin;
  }
}

}  // namespace

TXiSanction& TServiceSanction::Xi() const { return *BaseTrv().XiSanction(); }

void TServiceSanction::SuivreRepas(uint32_t ANumeroSanction, TypeGenreActionEtatAbsenceRepas AAction) {
  TBaseXiTrv& base = BaseTrv();
  const TParametresConfiguration& configuration = *base.ParametresConfiguration();
  if (!configuration.GetActivationParGenreRepas(RepasMidi) && !configuration.GetActivationParGenreRepas(RepasSoir))
    return;
  // The stored row: before a change the meals it planned, after it the
  // meals it plans now.
  TypeSanction sanction;
  if (!Xi().TryLireArticle(ANumeroSanction, sanction)) return;
  TypeNatureSanction nature;
  if (!base.XiNatureSanction()->TryLireArticle(sanction.NumeroNatureSanction, nature)) return;
  if (!(sanction.DateDebut > 0)) return;
  const std::vector<TypeGenreRepasEleve> repas = RepasExclus(nature.GenreSanction);
  if (repas.empty()) return;
  TRequetesRegimeEleve& regimes = *base.RequetesRegimeEleve();
  TXiControleDemiPension& controles = *base.XiControleDemiPension();
  const uint32_t eleve = sanction.NumeroEleve;
  TDateTime fin = sanction.DateFin;
  // A one-day sanction is the day it starts on, whatever end it was given,
  // as long as the pupil eats there that day.
  if (sanction.GenreDuree == DS_Jour && sanction.Duree == 1.0f)
    for (const TypeGenreRepasEleve r : repas)
      if (regimes.EleveMangeAuRepas(eleve, r, sanction.DateDebut)) fin = sanction.DateDebut;
  const TDateTime aujourdhui = Date();
  IPtr<IServiceAbsenceRepas> absences;
  for (TDateTime jour = sanction.DateDebut; jour <= fin; jour += 1) {
    if (std::trunc(jour) < aujourdhui) continue;
    for (const TypeGenreRepasEleve r : repas) {
      if (!regimes.EleveMangeAuRepas(eleve, r, jour) || controles.EstRepasVerrouille(r, jour)) continue;
      if (!absences) absences = Service<IServiceAbsenceRepas>();
      try {
        absences->CreerSupprimerOuModifierPourEleveNumeroALaDate(eleve, jour, r, EAR_Prevue, AAction, true);
      } catch (...) {
        // Swallowed on purpose, meal by meal: a meal the canteen's service
        // refuses must not stop the sanction's change nor the other meals.
      }
    }
  }
}

void TServiceSanction::SuivreExclusionDefinitive(uint32_t ANumeroSanction) {
  TBaseXiTrv& base = BaseTrv();
  TypeSanction sanction;
  Xi().LireArticle(ANumeroSanction, sanction);
  TypeNatureSanction nature;
  if (!base.XiNatureSanction()->TryLireArticle(sanction.NumeroNatureSanction, nature) ||
      nature.GenreSanction != GS_ExclusionDefinitive)
    return;
  const TParametresAnnee& annee = *base.ParametresAnnee();
  TDateTime fin = 0;
  if (sanction.DateDebut >= annee.GetPremiereDate() && sanction.DateDebut <= annee.GetDerniereDate())
    fin = annee.GetDerniereDate();
  else if (sanction.DateDebut != 0)
    return;
  // Through the list, so that the end's own follow-ups run.
  Service<IServiceSanction>()->ModifierDateFin(ANumeroSanction, fin);
  // A sanction whose pupil was taken away has nobody to see leave.
  if (sanction.NumeroEleve != 0)
    Service<IServiceEleve>()->ModifierDateSortieEtablissement(sanction.NumeroEleve, sanction.DateDebut, true);
}

void TServiceSanction::ChangementAvecRepas(uint32_t ANumeroSanction,
                                           const std::function<void(TypeSanction&)>& AChangement) {
  DansTransaction([&] {
    TypeSanction sanction;
    Xi().LireArticle(ANumeroSanction, sanction);
    SuivreRepas(ANumeroSanction, tGEAR_Enleve);
    AChangement(sanction);
    Ecriture(Xi(), ANumeroSanction, sanction);
    SuivreRepas(ANumeroSanction, tGEAR_Ajoute);
  });
}

void TServiceSanction::Creer(TypeSanction& ASanction, uint32_t& ANumeroCree) {
  uint32_t numero = 0;
  DansTransaction([&] {
    Xi().VerifierReferences(&ASanction);
    if (ASanction.NumeroNatureSanction > 0) {
      TypeNatureSanction nature;
      BaseTrv().XiNatureSanction()->LireArticle(ASanction.NumeroNatureSanction, nature);
      if (ASanction.NumeroLettreType == 0) ASanction.NumeroLettreType = nature.NumeroLettreType;
      if (ASanction.NumeroSMSType == 0) ASanction.NumeroSMSType = nature.NumeroSMSType;
    }
    if (ASanction.Duree == 0 && ASanction.DateFin != 0 && ASanction.DateDebut != 0) {
      ASanction.GenreDuree = DS_Jour;
      ASanction.Duree = static_cast<float>(std::trunc(ASanction.DateFin - ASanction.DateDebut) + 1);
    }
    numero = Creation(Xi(), ASanction);
    SuivreRepas(numero, tGEAR_Ajoute);
    SuivreExclusionDefinitive(numero);
  });
  ANumeroCree = numero;
}

void TServiceSanction::Modifier(uint32_t ANumeroSanction, TypeSanction& ASanction) {
  ChangementAvecRepas(ANumeroSanction, [&](TypeSanction& AStocke) {
    ASanction.Ident = AStocke.Ident;
    AStocke = ASanction;
  });
}

void TServiceSanction::ModifierLettreType(uint32_t ANumeroSanction, uint32_t ANumeroLettreType) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
  ModificationChampSansControle(Xi(), ANumeroSanction, &TypeSanction::NumeroLettreType, ANumeroLettreType);
}

void TServiceSanction::ModifierSMSType(uint32_t ANumeroSanction, uint32_t ANumeroSMSType) {
  BaseTrv().XiSMSType()->VerifierArticleExiste(ANumeroSMSType, true);
  ModificationChampSansControle(Xi(), ANumeroSanction, &TypeSanction::NumeroSMSType, ANumeroSMSType);
}

void TServiceSanction::ModifierObjetDossier(uint32_t ANumeroSanction, uint32_t ANumeroObjetDossier) {
  DansTransaction([&] {
    TypeSanction sanction;
    Xi().LireArticle(ANumeroSanction, sanction);
    const TCardinalDynArray dossiers = BaseTrv().XiElementDossier()->NumerosDossiersDElementEtObjet(
        ANumeroSanction, GE_Sanction, sanction.NumeroObjetDossier);
    if (dossiers.Length() != 0)
      Service<IServiceDossier>()->ModifierObjetDossierTableau(dossiers, ANumeroObjetDossier, OOT_AnnulerSiErreur);
    sanction.NumeroObjetDossier = ANumeroObjetDossier;
    Ecriture(Xi(), ANumeroSanction, sanction);
  });
}

void TServiceSanction::ModifierNature(uint32_t ANumeroSanction, uint32_t ANumeroNatureSanction) {
  ChangementAvecRepas(ANumeroSanction,
                      [&](TypeSanction& ASanction) { ASanction.NumeroNatureSanction = ANumeroNatureSanction; });
}

void TServiceSanction::ModifierDate(uint32_t ANumeroSanction, TDateTime ADate) {
  ChangementAvecRepas(ANumeroSanction, [&](TypeSanction& ASanction) { ASanction.DateDemande = ADate; });
}

void TServiceSanction::ModifierDateDebut(uint32_t ANumeroSanction, TDateTime ADate) {
  DansTransaction([&] {
    TypeSanction sanction;
    Xi().LireArticle(ANumeroSanction, sanction);
    TypeNatureSanction nature;
    BaseTrv().XiNatureSanction()->LireArticle(sanction.NumeroNatureSanction, nature);
    SuivreRepas(ANumeroSanction, tGEAR_Enleve);
    sanction.DateDebut = ADate;
    if (ADate == 0)
      sanction.DateFin = 0;
    else if (sanction.DateFin == 0 || sanction.DateFin < ADate)
      // The duration counts as days here, whatever its unit.
      sanction.DateFin = sanction.Duree >= 1 ? ADate + static_cast<double>(sanction.Duree) - 1 : ADate;
    Ecriture(Xi(), ANumeroSanction, sanction);
    SuivreExclusionDefinitive(ANumeroSanction);
    SuivreRepas(ANumeroSanction, tGEAR_Ajoute);
  });
}

void TServiceSanction::ModifierDateFin(uint32_t ANumeroSanction, TDateTime ADate) {
  const bool exclusionTemporaire = Xi().EstExclusionTemporaire(ANumeroSanction);
  ChangementAvecRepas(ANumeroSanction, [&](TypeSanction& ASanction) {
    ASanction.DateFin = ADate;
    // A period that ends a day or more before it starts (an end cleared
    // while the start stays) has no day count: the duration is kept
    // rather than turned negative.
    if (exclusionTemporaire || ASanction.DateFin - ASanction.DateDebut <= -1) return;
    ASanction.Duree = NombreJoursPeriode(ASanction.DateDebut, ASanction.DateFin);
    ASanction.GenreDuree = DS_Jour;
  });
}

void TServiceSanction::ModifierDuree(uint32_t ANumeroSanction, float ADuree, TypeGenreDureeSanction AGenreDuree) {
  const TDateTime derniereDate = BaseTrv().ParametresAnnee()->GetDerniereDate();
  ChangementAvecRepas(ANumeroSanction, [&](TypeSanction& ASanction) {
    ASanction.Duree = ADuree;
    ASanction.GenreDuree = AGenreDuree;
    RecalculerDateFin(ASanction, derniereDate);
  });
}

void TServiceSanction::ModifierGenreDuree(uint32_t ANumeroSanction, TypeGenreDureeSanction AGenreDuree) {
  const TDateTime derniereDate = BaseTrv().ParametresAnnee()->GetDerniereDate();
  ChangementAvecRepas(ANumeroSanction, [&](TypeSanction& ASanction) {
    ASanction.GenreDuree = AGenreDuree;
    RecalculerDateFin(ASanction, derniereDate);
  });
}

void TServiceSanction::DepersonnaliserTableau(TOpenArray<uint32_t> ATableauSanctions,
                                              TypeOptionOperationTableau /*AOption*/) {
  DansTransaction([&] {
    for (const uint32_t numero : ATableauSanctions) {
      TypeSanction sanction;
      Xi().LireArticle(numero, sanction);
      DossiersIncidents::RetirerDesDossiers(*this, numero, GE_Sanction);
      sanction.NumeroEleve = 0;
      Modifier(numero, sanction);
    }
  });
}

void TServiceSanction::Supprimer(uint32_t ANumeroSanction) {
  SuppressionEnCascade(Xi(), ANumeroSanction, Controle::Existence, [&] {
    DossiersIncidents::RetirerDesDossiers(*this, ANumeroSanction, GE_Sanction);
    SuivreRepas(ANumeroSanction, tGEAR_Enleve);
  });
}

IPtr<IResultat> TServiceSanction::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Sanction_Operations.inc"
