// The calendar periods' operations over whole calendars: the periods and
// alternations a calendar's model generates, the renumbering of every week
// set when the current year's bounds move, and the calendars kept or
// cleared when a new year starts.
#include <algorithm>
#include <set>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Calendrier.h"
#include "foundation/JeuxCouleurs.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_Domaines.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_Calendrier.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/timetable/ImplServiceTrv_PeriodeCalendrier.h"
#include "services/timetable/UtilitaireTrv_AnneeScolaire.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/settings/Type_ParametresCalculateur.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace ImplPeriodeCalendrierModeles {

const TResourceString rsPremierJourSemaineInvalide{
    "services.PeriodesPremierJourSemaineInvalide",
    u"Premier jour de la semaine de la grille invalide (%d) : les périodes ne peuvent pas suivre l'année"};

// The letters a code held by another alternation is completed with, in
// the order they are tried.
constexpr char16_t cLettresPourRenommage[] = u"UVWXYZABCDEFGIJKLMNOPR";

const TypeChoixFrequencePlace cChoixHebdomadaire{TypeFrequencePlace::H};

TypeDomaine Plage(int32_t ADebut, int32_t AFin) { return TUtilitaireAnneeScolaire::Plage(ADebut, AFin); }

TypeDomaine Semaine(int32_t ASemaine) { return Plage(ASemaine, ASemaine); }

// The weeks of a frequency among those the caller passed: a caller may pass
// fewer than the three, the missing ones hold no week.
TypeDomaine DomaineDeFrequence(const TDomaineDynArray& ADomainesFrequences, TypeFrequencePlace AFrequence) {
  const auto indice = static_cast<int32_t>(AFrequence);
  return indice < ADomainesFrequences.Length() ? ADomainesFrequences[indice] : DomaineVide;
}

int32_t NbSemainesAnnee(TDateTime APremiereDate, TDateTime ADerniereDate) {
  return TMethodesCalendrier::NumeroSemaine(ADerniereDate, APremiereDate, false);
}

// What the trimester and semester models are cut from.
struct TAnneeDuModele {
  // The year's number of weeks, which the numerators share.
  uint32_t NombreSemaines;
  // The last week of the two dates, and the taught weeks up to it.
  int32_t Derniere;
  int32_t Enseignees;
  TypeParametresSelonPays Pays;
};

TAnneeDuModele AnneeDuModele(TBaseXiTrv& ABase, TDateTime APremiereDate, TDateTime ADerniereDate) {
  TAnneeDuModele annee;
  annee.NombreSemaines = ABase.ParametresAnnee()->GetNombreSemaines();
  annee.Derniere = NbSemainesAnnee(APremiereDate, ADerniereDate);
  annee.Enseignees = ABase.RequetesDomaines()->NombreSemainesOuvrees(Plage(1, annee.Derniere));
  InitialiserParametresSelonPays(annee.Pays);
  return annee;
}

// From week ADebut on, the first weeks that hold ANombre taught weeks
// beside the ADejaPris weeks already taken from ADebut; the week after
// them. Stops at week 53 should the year lack taught weeks.
int32_t FinDesSemainesEnseignees(TRequetesDomaines& ARequetes, int32_t ADebut, int32_t ADejaPris,
                                 int32_t ANombre) {
  int32_t suivante = ADebut + std::max(ADejaPris, 0);
  while (suivante <= 52 && ARequetes.NombreSemainesOuvrees(Plage(ADebut, suivante - 1)) < ANombre) ++suivante;
  return suivante;
}

TypeCalendrier LireCalendrier(TBaseXiTrv& ABase, uint32_t ACalendrier) {
  TypeCalendrier calendrier;
  ABase.XiCalendrier()->TryLireArticle(ACalendrier, calendrier);
  return calendrier;
}


}  // namespace ImplPeriodeCalendrierModeles

using namespace ImplPeriodeCalendrierModeles;

// ------------------------------------------------------------ generation helpers

void TServicePeriodeCalendrier::ObtenirAlternancePredefinie(TypeOrigineCreationAlternance AOrigine,
                                                            const Chaine& ACode, uint32_t& AAlternance,
                                                            bool AAvecDomaine, const TypeDomaine& ADomaine,
                                                            TypeChoixFrequencePlace AChoix, uint32_t ANumerateur) {
  TBaseXiTrv& base = BaseTrv();
  TXiAlternance& alternances = *base.XiAlternance();
  AAlternance = 0;
  if (AOrigine == OCA_Expl_Hebdo) {
    AAlternance = alternances.NumeroAlternanceDeCode(ACode);
  } else {
    const uint32_t predefinie = alternances.NumeroAlternancePredefinie(AOrigine);
    if (alternances.ArticleExiste(predefinie)) {
      AAlternance = predefinie;
    } else {
      const uint32_t detenteur = alternances.NumeroAlternanceDeCode(ACode);
      if (detenteur != 0 && !RenommerAlternance(detenteur, ACode)) AAlternance = detenteur;
    }
  }
  IPtr<IServiceAlternance> service = Service<IServiceAlternance>();
  if (AAlternance == 0) {
    service->Creer(AOrigine, ACode, ANumerateur, AChoix, ADomaine, AAlternance);
    return;
  }
  service->ModifierChoixFrequence(AAlternance, AChoix);
  if (!AAvecDomaine) return;
  // The links to periods that are not the whole of the alternation's weeks
  // go, and the courses that followed it over such a period with them.
  TXiRelationAlternancePeriodeCalendrierCalendrier& relations = *base.XiRelationAlternancePeriodeCalendrierCalendrier();
  TypeDomaine reunion;
  relations.DomaineDAlternance(AAlternance, reunion);
  for (const uint32_t lien : relations.NumerosRelationsPeriodesDAlternance(AAlternance)) {
    if (!relations.ArticleExiste(lien)) continue;
    TypeRelationAlternancePeriodeCalendrierCalendrier relation;
    relations.LireArticle(lien, relation);
    TypePeriodeCalendrier periode;
    Xi().LireArticle(relation.NumeroPeriodeCalendrier, periode);
    if (periode.DomainePeriode == reunion) continue;
    Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->SupprimerTableau(
        TOpenArray<uint32_t>(&lien, 1), OOT_AnnulerSiErreur);
    ReporterAlternanceDesCours(relation.NumeroCalendrier, periode.DomainePeriode, AAlternance,
                               alternances.NumeroAlternancePredefinie(OCA_Vide));
  }
  // Set once the links are gone: each deletion recomputes the alternation's
  // weeks from the periods it keeps, which would leave it without the weeks
  // it is given here.
  service->ModifierDomaineAlternance(AAlternance, ADomaine);
}

bool TServicePeriodeCalendrier::RenommerAlternance(uint32_t AAlternance, const Chaine& ACode) {
  TXiAlternance& alternances = *BaseTrv().XiAlternance();
  for (const char16_t* lettre = cLettresPourRenommage; *lettre != 0; ++lettre) {
    const Chaine candidat = ACode.size() <= 2 ? ACode + *lettre : Chaine(1, *lettre) + ACode.substr(1);
    if (alternances.NumeroAlternanceDeCode(candidat) != 0) continue;
    Service<IServiceAlternance>()->ModifierCode(AAlternance, candidat);
    return true;
  }
  return false;
}

void TServicePeriodeCalendrier::ObtenirPeriode(TypeOrigineCreationPeriodeCalendrier AOrigine, const Chaine& ALibelle,
                                               uint32_t& APeriode, const Chaine& ALibelleRacine, int32_t ACouleur,
                                               const Chaine& AAbreviation, uint32_t ACalendrier,
                                               const TypeDomaine& ADomaine) {
  APeriode = Xi().NumeroPeriodeDeDomaineEtLibelle(ADomaine, ALibelle);
  const bool existe = APeriode != 0;
  if (existe)
    ModifierOrigineCreation(APeriode, AOrigine);
  else
    Creer(AOrigine, ALibelle, ADomaine, ACalendrier, APeriode);
  ModifierAbreviation(APeriode, AAbreviation);
  ModifierCouleur(APeriode, ACouleur);
  ModifierLibelleRacine(APeriode, ALibelleRacine);
  if (!existe) ModifierEstCloturee(APeriode, false);
}

void TServicePeriodeCalendrier::LierPeriodeEtAlternance(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance,
                                                        uint32_t ACalendrier, uint32_t APeriode) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t vide = base.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
  if (base.XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelation(vide, APeriode, ACalendrier) == 0) {
    uint32_t lien = 0;
    Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->Creer(AOrigine, vide, APeriode, ACalendrier,
                                                                            lien);
  }
  ModifierAlternance(APeriode, AAlternance);
}

// ------------------------------------------------------------ the models

void TServicePeriodeCalendrier::CreerPeriodesTrimestrielles(uint32_t ACalendrier, TDateTime APremiereDate,
                                                            TDateTime ADerniereDate) {
  TBaseXiTrv& base = BaseTrv();
  const TAnneeDuModele annee = AnneeDuModele(base, APremiereDate, ADerniereDate);
  const uint32_t c = annee.NombreSemaines;
  const uint32_t numerateurs[3] = {(c + 2) / 3, (c + 1) / 3, c / 3};
  int32_t l1 = annee.Pays.NbSemainesT1;
  int32_t l2 = annee.Pays.NbSemainesT2;
  if (l1 >= annee.Enseignees || l1 + l2 >= annee.Enseignees) l1 = l2 = annee.Enseignees / 3;

  TRequetesDomaines& requetes = *base.RequetesDomaines();
  const int32_t j = FinDesSemainesEnseignees(requetes, 1, l1 - 1, l1);
  const int32_t k = FinDesSemainesEnseignees(requetes, j, l2, l2);
  const TypeDomaine trimestres[3] = {Plage(1, j - 1), Plage(j, k - 1), Plage(k, annee.Derniere)};

  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuCourant();
  const int32_t couleurs[3] = {jeu.CouleurClaire, jeu.CouleurMoyen1, jeu.CouleurMoyen2};
  const TypeOrigineCreationAlternance origines[3] = {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3};
  TXiAlternance& alternances = *base.XiAlternance();
  uint32_t periodes[3] = {};
  for (int32_t n = 0; n < 3; ++n) {
    const Chaine rang = IntToStr(n + 1);
    uint32_t alternance = 0;
    ObtenirAlternancePredefinie(origines[n], u"T" + rang, alternance, false, trimestres[n], cChoixHebdomadaire,
                                numerateurs[n]);
    alternances.SetNumeroAlternancePredefinie(origines[n], alternance);
    ObtenirPeriode(OCPC_Expl_Trimestriel, u"Trimestre " + rang, periodes[n], u"Trimestre " + rang, couleurs[n],
                   u"T" + rang, ACalendrier, trimestres[n]);
    LierPeriodeEtAlternance(OCRAPCC_Expl_Trimestrielles, alternance, ACalendrier, periodes[n]);
  }

  struct TCombinee {
    TypeOrigineCreationAlternance Origine;
    const char16_t* Code;
    int32_t A;
    int32_t B;
  };
  const TCombinee combinees[] = {{OCA_PreSiTrim_T12, u"T12", 0, 1},
                                 {OCA_PreSiTrim_T13, u"T13", 0, 2},
                                 {OCA_PreSiTrim_T23, u"T23", 1, 2}};
  TXiRelationAlternancePeriodeCalendrierCalendrier& relations = *base.XiRelationAlternancePeriodeCalendrierCalendrier();
  for (const TCombinee& combinee : combinees) {
    uint32_t alternance = 0;
    ObtenirAlternancePredefinie(combinee.Origine, combinee.Code, alternance, true,
                                trimestres[combinee.A] + trimestres[combinee.B], cChoixHebdomadaire,
                                numerateurs[combinee.A] + numerateurs[combinee.B]);
    alternances.SetNumeroAlternancePredefinie(combinee.Origine, alternance);
    for (const int32_t n : {combinee.A, combinee.B}) {
      // A link the clean-up kept (its period is the alternation's whole)
      // is not made twice: the links are unique.
      if (relations.NumeroRelation(alternance, periodes[n], ACalendrier) != 0) continue;
      uint32_t lien = 0;
      Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->Creer(
          OCRAPCC_Expl_Trimestrielles, alternance, periodes[n], ACalendrier, lien);
    }
  }
}

void TServicePeriodeCalendrier::CreerPeriodesSemestrielles(uint32_t ACalendrier, TDateTime APremiereDate,
                                                           TDateTime ADerniereDate) {
  TBaseXiTrv& base = BaseTrv();
  const TAnneeDuModele annee = AnneeDuModele(base, APremiereDate, ADerniereDate);
  const uint32_t c = annee.NombreSemaines;
  const uint32_t numerateurs[2] = {(c + 1) / 2, c / 2};
  int32_t l = annee.Pays.NbSemainesS1;
  if (l >= annee.Enseignees) l = annee.Enseignees / 2;

  const int32_t i = FinDesSemainesEnseignees(*base.RequetesDomaines(), 1, l, l);
  const TypeDomaine semestres[2] = {Plage(1, i - 1), Plage(i, annee.Derniere)};

  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuCourant();
  const int32_t couleurs[2] = {jeu.CouleurLight, jeu.CouleurLegere};
  const TypeOrigineCreationAlternance origines[2] = {OCA_PreSiSem_S1, OCA_PreSiSem_S2};
  for (int32_t n = 0; n < 2; ++n) {
    const Chaine rang = IntToStr(n + 1);
    uint32_t alternance = 0;
    ObtenirAlternancePredefinie(origines[n], u"S" + rang, alternance, false, semestres[n], cChoixHebdomadaire,
                                numerateurs[n]);
    base.XiAlternance()->SetNumeroAlternancePredefinie(origines[n], alternance);
    uint32_t periode = 0;
    ObtenirPeriode(OCPC_Expl_Semestriel, u"Semestre " + rang, periode, u"Semestre " + rang, couleurs[n],
                   u"S" + rang, ACalendrier, semestres[n]);
    LierPeriodeEtAlternance(OCRAPCC_Expl_Semestrielles, alternance, ACalendrier, periode);
  }
}

void TServicePeriodeCalendrier::CreerPeriodesHebdomadaires(uint32_t ACalendrier, TDateTime APremiereDate,
                                                           TDateTime ADerniereDate,
                                                           const TDomaineDynArray& ADomainesFrequences) {
  const TypeDomaine enseignees = DomaineDeFrequence(ADomainesFrequences, TypeFrequencePlace::H);
  const TypeDomaine quinzaine1 = DomaineDeFrequence(ADomainesFrequences, TypeFrequencePlace::QZ1);
  const TypeDomaine quinzaine2 = DomaineDeFrequence(ADomainesFrequences, TypeFrequencePlace::QZ2);
  // Weeks past 52 are no school weeks.
  const int32_t derniere = std::min(NbSemainesAnnee(APremiereDate, ADerniereDate), 52);
  for (int32_t i = 1; i <= derniere; ++i) {
    const auto s = static_cast<uint32_t>(i);
    const TypeDomaine semaine = Semaine(i);
    const TSemaineGeneree generee = SemaineGeneree(s, !enseignees.Contient(s), quinzaine1, quinzaine2);
    uint32_t alternance = 0;
    uint32_t periode = 0;
    ObtenirAlternancePredefinie(OCA_Expl_Hebdo, generee.Code, alternance, false, semaine, cChoixHebdomadaire,
                                generee.Numerateur);
    ObtenirPeriode(OCPC_Expl_Hebdo, generee.Libelle, periode, generee.Abreviation, generee.Couleur,
                   generee.Abreviation, ACalendrier, semaine);
    LierPeriodeEtAlternance(OCRAPCC_Expl_Hebdo, alternance, ACalendrier, periode);
  }
}

void TServicePeriodeCalendrier::CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier, uint32_t ANumeroCalendrier,
                                                    TDateTime APremiereDate, TDateTime ADerniereDate,
                                                    const TDomaineDynArray& ADomainesFrequences) {
  TXi::VerifierArticleExiste(BaseTrv().XiCalendrier(), ANumeroCalendrier, true);
  DansTransaction([&] {
    switch (AModeleCalendrier) {
      case TypeModeleCalendrier::Trimestriel:
        CreerPeriodesTrimestrielles(ANumeroCalendrier, APremiereDate, ADerniereDate);
        break;
      case TypeModeleCalendrier::Semestriel:
        CreerPeriodesSemestrielles(ANumeroCalendrier, APremiereDate, ADerniereDate);
        break;
      case TypeModeleCalendrier::Hebdomadaire:
        CreerPeriodesHebdomadaires(ANumeroCalendrier, APremiereDate, ADerniereDate, ADomainesFrequences);
        break;
      default:
        // A custom calendar's periods are the user's.
        break;
    }
  });
}

// ------------------------------------------------------------ the school year

void TServicePeriodeCalendrier::ReinitialiserCalendrierHebdomadaire(TDateTime ANouvellePremiereDate,
                                                                    TDateTime ANouvelleDerniereDate,
                                                                    const TDomaineDynArray& ADomainesFrequences) {
  TBaseXiTrv& base = BaseTrv();
  if (base.XiCalendrier()->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Hebdomadaire) == 0) return;
  const auto premierJour = static_cast<int>(base.ParametresGrille()->GetPremierJourSemaine());
  // Another value would never be reached by the day-by-day moves below.
  if (premierJour < 1 || premierJour > 7)
    throw EArgumentInvalide(Format(LoadResString(rsPremierJourSemaineInvalide), {static_cast<int64_t>(premierJour)}));
  const int dernierJour = premierJour == 1 ? 7 : premierJour - 1;
  TDateTime premiere = ANouvellePremiereDate;
  while (DayOfWeek(premiere) != premierJour) premiere = IncDay(premiere, -1);
  TDateTime derniere = ANouvelleDerniereDate;
  while (DayOfWeek(derniere) != dernierJour) derniere = IncDay(derniere, 1);
  Service<IServiceCalendrier>()->ReinitialiserDeModele(TypeModeleCalendrier::Hebdomadaire, premiere, derniere,
                                                       ADomainesFrequences);
}

void TServicePeriodeCalendrier::DetacherPeriodesDesPetitsCalendriers(bool ASaufHebdomadaires) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationAlternancePeriodeCalendrierCalendrier& relations = *base.XiRelationAlternancePeriodeCalendrierCalendrier();
  for (const uint32_t calendrier : CalendriersParRang()) {
    if (ASaufHebdomadaires &&
        LireCalendrier(base, calendrier).ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire)
      continue;
    if (relations.NbPeriodesDeCalendrier(calendrier, 2) >= 3) continue;
    for (const uint32_t periode : relations.NumerosPeriodesDeCalendrier(calendrier, 1))
      Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->DetacherPeriodeCalendrierDuCalendrier(
          periode, calendrier);
  }
}

bool TServicePeriodeCalendrier::DecalerPeriode(uint32_t APeriode, int32_t ADecalage, int32_t ANouvelleDerniereSemaine,
                                               int32_t AAncienNbSemaines, const std::set<uint32_t>* AEnAttente) {
  TBaseXiTrv& base = BaseTrv();
  if (!Xi().ArticleExiste(APeriode) || APeriode == Xi().NumeroPeriodeAnneeComplete()) return true;
  const TDynArray<uint32_t> calendriers =
      base.XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosCalendriersDePeriode(APeriode);
  if (calendriers.Length() == 0) return true;
  const uint32_t hebdomadaire = base.XiCalendrier()->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Hebdomadaire);
  const bool dansHebdomadaire =
      hebdomadaire != 0 && std::find(calendriers.begin(), calendriers.end(), hebdomadaire) != calendriers.end();
  // The weekly calendar's periods follow its own rebuilding; a period it
  // shares is first left to it alone.
  if (dansHebdomadaire) {
    if (calendriers.Length() > 1) DetacherDesAutresCalendriers(APeriode, hebdomadaire);
    return true;
  }
  TypePeriodeCalendrier periode;
  Xi().LireArticle(APeriode, periode);
  TypeDomaine domaine = periode.DomainePeriode;
  const TUtilitaireAnneeScolaire decalage(true, AAncienNbSemaines, ADecalage, ANouvelleDerniereSemaine);
  if (!decalage.DecalerDomaineSiPossible(domaine, true, false)) {
    Supprimer(APeriode);
    return true;
  }
  // Two calendars may hold periods of the same name a few weeks apart (a
  // school's trimesters beside a model's quarters): moved one at a time, a
  // period may take for a while the weeks another still has.
  if (AEnAttente != nullptr) {
    const uint32_t detenteur = Xi().NumeroPeriodeDeDomaineEtLibelle(domaine, periode.Libelle);
    if (detenteur != 0 && detenteur != APeriode && AEnAttente->count(detenteur) != 0) return false;
  }
  ModifierDomaine(APeriode, domaine);
  return true;
}

void TServicePeriodeCalendrier::DecalerPeriodes(const std::vector<uint32_t>& APeriodes, int32_t ADecalage,
                                                int32_t ANouvelleDerniereSemaine, int32_t AAncienNbSemaines) {
  std::set<uint32_t> enAttente(APeriodes.begin(), APeriodes.end());
  std::vector<uint32_t> aDecaler = APeriodes;
  while (!aDecaler.empty()) {
    std::vector<uint32_t> differees;
    for (const uint32_t periode : aDecaler) {
      if (DecalerPeriode(periode, ADecalage, ANouvelleDerniereSemaine, AAncienNbSemaines, &enAttente))
        enAttente.erase(periode);
      else
        differees.push_back(periode);
    }
    if (differees.size() == aDecaler.size()) {
      // None moved: they wait for one another's weeks. (A period that
      // waits for one that does not move is written at the next pass and
      // refused there.) Written, the first is refused, and the whole
      // change with it.
      for (const uint32_t periode : differees)
        DecalerPeriode(periode, ADecalage, ANouvelleDerniereSemaine, AAncienNbSemaines, nullptr);
      return;
    }
    aDecaler.swap(differees);
  }
}

void TServicePeriodeCalendrier::DecalerAlternance(uint32_t AAlternance, const TypeDomaine& ADomaineAvant,
                                                  int32_t ADecalage, int32_t ANouvelleDerniereSemaine,
                                                  int32_t AAncienNbSemaines) {
  TBaseXiTrv& base = BaseTrv();
  if (!base.XiAlternance()->ArticleExiste(AAlternance)) return;
  if (ADomaineAvant == DomaineComplet || ADomaineAvant == DomaineVide) return;
  TXiRelationAlternancePeriodeCalendrierCalendrier& relations = *base.XiRelationAlternancePeriodeCalendrierCalendrier();
  const uint32_t hebdomadaire = base.XiCalendrier()->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Hebdomadaire);
  if (hebdomadaire != 0 && relations.NbRelationsAlternanceCalendrier(AAlternance, hebdomadaire) != 0) {
    std::vector<uint32_t> ailleurs;
    for (const uint32_t lien : relations.NumerosRelationsPeriodesDAlternance(AAlternance)) {
      TypeRelationAlternancePeriodeCalendrierCalendrier relation;
      relations.LireArticle(lien, relation);
      if (relation.NumeroCalendrier != hebdomadaire) ailleurs.push_back(lien);
    }
    if (!ailleurs.empty())
      Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->SupprimerTableau(ailleurs,
                                                                                         OOT_AnnulerSiErreur);
    return;
  }
  TypeDomaine domaine = ADomaineAvant;
  const TUtilitaireAnneeScolaire decalage(true, AAncienNbSemaines, ADecalage, ANouvelleDerniereSemaine);
  if (decalage.DecalerDomaineSiPossible(domaine, true, false))
    Service<IServiceAlternance>()->ModifierDomaineAlternance(AAlternance, domaine);
}

void TServicePeriodeCalendrier::MettreAJourSurModificationAnneeScolaireEnCours(
    int32_t ASemaineDebutAnnee, int32_t ASemaineFinAnnee, int32_t AAncienneSemaineFinAnnee,
    TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  DansTransaction([&] {
    ReinitialiserCalendrierHebdomadaire(ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
    if (Xi().NbArticles() > 1) {
      const int32_t decalage = ASemaineDebutAnnee - 1;
      TXiAlternance& alternances = *BaseTrv().XiAlternance();
      std::vector<std::pair<uint32_t, TypeDomaine>> domainesAvant;
      for (const uint32_t alternance : NumerosArticles(alternances)) {
        TypeAlternance lue;
        alternances.LireArticle(alternance, lue);
        domainesAvant.emplace_back(alternance, lue.DomaineAlternance);
      }
      const TDynArray<uint32_t> periodes = NumerosArticles(Xi());
      DecalerPeriodes(std::vector<uint32_t>(periodes.begin(), periodes.end()), decalage, ASemaineFinAnnee,
                      AAncienneSemaineFinAnnee);
      for (const auto& [alternance, domaine] : domainesAvant)
        DecalerAlternance(alternance, domaine, decalage, ASemaineFinAnnee, AAncienneSemaineFinAnnee);
    }
    DetacherPeriodesDesPetitsCalendriers(false);
  });
}

void TServicePeriodeCalendrier::AdapterPeriodeAuChangementAnnee(uint32_t APeriode, bool AConserver,
                                                                uint32_t AAncienNombreSemaines,
                                                                uint32_t ANombreSemaines) {
  TBaseXiTrv& base = BaseTrv();
  if (!Xi().ArticleExiste(APeriode) || APeriode == Xi().NumeroPeriodeAnneeComplete()) return;
  const TDynArray<uint32_t> calendriers =
      base.XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosCalendriersDePeriode(APeriode);
  if (calendriers.Length() == 0) return;
  if (calendriers.Length() == 1) {
    if (LireCalendrier(base, calendriers[0]).ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire) return;
  } else {
    const uint32_t hebdomadaire =
        base.XiCalendrier()->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Hebdomadaire);
    if (hebdomadaire != 0 && std::find(calendriers.begin(), calendriers.end(), hebdomadaire) != calendriers.end()) {
      DetacherDesAutresCalendriers(APeriode, hebdomadaire);
      return;
    }
  }
  if (!AConserver) {
    Supprimer(APeriode);
    return;
  }
  TypePeriodeCalendrier periode;
  Xi().LireArticle(APeriode, periode);
  const auto premiere = static_cast<int32_t>(periode.DomainePeriode.PremiereSemaine());
  const auto derniere = static_cast<int32_t>(periode.DomainePeriode.DerniereSemaine());
  const auto nombre = static_cast<int32_t>(ANombreSemaines);
  if (nombre < premiere) {
    Supprimer(APeriode);
    return;
  }
  ModifierEstCloturee(APeriode, false);
  if (nombre < derniere)
    ModifierDomaineAvecModificationAlternances(APeriode, periode.DomainePeriode * Plage(premiere, nombre));
  if (static_cast<int32_t>(AAncienNombreSemaines) == derniere) {
    Xi().LireArticle(APeriode, periode);
    ModifierDomaineAvecModificationAlternances(APeriode, periode.DomainePeriode + Plage(derniere + 1, nombre));
  }
}

void TServicePeriodeCalendrier::MettreAJourSurChangementAnneeScolaire(bool AConserverLesPeriodes,
                                                                      uint32_t ANombreSemaines,
                                                                      uint32_t AAncienNombreSemaines,
                                                                      TDateTime ANouvellePremiereDate,
                                                                      TDateTime ANouvelleDerniereDate,
                                                                      const TDomaineDynArray& ADomainesFrequences) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    if (AConserverLesPeriodes) {
      ReinitialiserCalendrierHebdomadaire(ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
      if (Xi().NbArticles() > 1)
        for (const uint32_t periode : NumerosArticles(Xi()))
          AdapterPeriodeAuChangementAnnee(periode, AConserverLesPeriodes, AAncienNombreSemaines, ANombreSemaines);
      DetacherPeriodesDesPetitsCalendriers(true);
      return;
    }
    for (const uint32_t calendrier : CalendriersParRang()) {
      Service<IServiceCalendrier>()->Supprimer(calendrier);
      Service<IServiceClasse>()->ModifierCalendrierTableau(
          base.XiClasse()->GetClassesDeCalendrier(calendrier).VersTableau(), 0, OOT_ContinuerSiErreur);
    }
    // Every calendar the courses name, to none.
    Service<IServiceCours>()->RemplacerCalendrier(0xFFFFFFFFu, 0);
  });
}
