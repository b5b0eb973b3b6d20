#include "services/timetable/ImplServiceTrv_PeriodeCalendrier.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ResultatsBase.h"
#include "foundation/I_Resultat.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Domaines.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/ServiceTrv_SessionRencontre.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_DEFINIR_CADRE_SERVICE(TServicePeriodeCalendrier, IServicePeriodeCalendrier, DescriptionServicePeriodeCalendrier,
                         cMasqueClientsTrvEtVlm)

namespace OperationsPeriodesCalendrier {

// The colour of the holiday weeks and of the weeks outside both fortnights.
constexpr int32_t cCouleurRouge = 255;

bool EstInclus(const TypeDomaine& AInclus, const TypeDomaine& ADomaine) { return AInclus - ADomaine == DomaineVide; }

// Whether the period's new weeks ANouveau still fit the runs of weeks that
// the alternation makes of its periods (AUnion): ANouveau lies within them,
// and each run begins and ends on a week that the period's old weeks
// AAncien and ANouveau both hold, with the week beyond held by both or by
// neither, unless neither holds the run's end at all.
bool EstAligne(const TypeDomaine& AUnion, const TypeDomaine& AAncien, const TypeDomaine& ANouveau) {
  if (!EstInclus(ANouveau, AUnion)) return false;
  // Weeks 0 and 53 are in no domain here: the runs end on weeks 1 and 52.
  const TypeDomaine union_ = AUnion * DomaineComplet;
  const TypeDomaine ancien = AAncien * DomaineComplet;
  const TypeDomaine nouveau = ANouveau * DomaineComplet;
  const auto bordAligne = [&](uint32_t ABord, uint32_t AAuDela) {
    const bool dansAncien = ancien.Contient(ABord);
    const bool dansNouveau = nouveau.Contient(ABord);
    if (!dansAncien && !dansNouveau) return true;
    return dansAncien && dansNouveau && ancien.Contient(AAuDela) == nouveau.Contient(AAuDela);
  };
  uint32_t semaine = 1;
  while (semaine <= 52) {
    if (!union_.Contient(semaine)) {
      ++semaine;
      continue;
    }
    const uint32_t debut = semaine;
    while (semaine + 1 <= 52 && union_.Contient(semaine + 1)) ++semaine;
    if (!bordAligne(debut, debut - 1) || !bordAligne(semaine, semaine + 1)) return false;
    ++semaine;
  }
  return true;
}

// The frequencies an alternation coded H, Q, Q1 or Q2 has when it covers
// the year; false for any other code.
bool ChoixDeCodePredefini(const Chaine& ACode, TypeChoixFrequencePlace& AChoix) {
  if (ACode == u"H") {
    AChoix = TypeChoixFrequencePlace{TypeFrequencePlace::H};
  } else if (ACode == u"Q") {
    AChoix = TypeChoixFrequencePlace{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};
  } else if (ACode == u"Q1") {
    AChoix = TypeChoixFrequencePlace{TypeFrequencePlace::QZ1};
  } else if (ACode == u"Q2") {
    AChoix = TypeChoixFrequencePlace{TypeFrequencePlace::QZ2};
  } else {
    return false;
  }
  return true;
}

// The week kind of the courses placed automatically on an alternation of
// those frequencies.
TypeGenrePeriode GenreDeChoix(const TypeChoixFrequencePlace& AChoix) {
  const TypeChoixFrequencePlace qz1{TypeFrequencePlace::QZ1};
  const TypeChoixFrequencePlace qz2{TypeFrequencePlace::QZ2};
  const TypeChoixFrequencePlace quinzaine{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};
  if (AChoix == qz1) return TypeGenrePeriode::SemaineA;
  if (AChoix == qz2) return TypeGenrePeriode::SemaineB;
  if (AChoix == quinzaine) return TypeGenrePeriode::SemaineQ;
  return TypeGenrePeriode::SemaineAB;
}

// The weeks of the period of a link.
const TypeDomaine& DomaineDuLien(TBaseXiTrv& ABase, uint32_t ALien) {
  const uint32_t periode =
      ABase.XiRelationAlternancePeriodeCalendrierCalendrier()->GetArticle(ALien, 1)->Contenu.NumeroPeriodeCalendrier;
  return ABase.XiPeriodeCalendrier()->GetArticle(periode, 1)->Contenu.DomainePeriode;
}

// The courses, ascending, that AGarder keeps among those of the
// alternation.
template <class TGarder>
std::vector<uint32_t> CoursDAlternance(TXiCours& ACours, uint32_t AAlternance, TGarder&& AGarder) {
  std::vector<uint32_t> retenus;
  for (const uint32_t numero : ACours.NumerosCoursDAlternance(AAlternance)) {
    TypeCours cours;
    ACours.LireArticle(numero, cours);
    if (AGarder(cours)) retenus.push_back(numero);
  }
  std::sort(retenus.begin(), retenus.end());
  return retenus;
}

}  // namespace OperationsPeriodesCalendrier

namespace Opc = OperationsPeriodesCalendrier;

TXiPeriodeCalendrier& TServicePeriodeCalendrier::Xi() const { return *BaseTrv().XiPeriodeCalendrier(); }

TXiRelationAlternancePeriodeCalendrierCalendrier& TServicePeriodeCalendrier::Relations() const {
  return *BaseTrv().XiRelationAlternancePeriodeCalendrierCalendrier();
}

uint32_t TServicePeriodeCalendrier::AlternanceVide() const {
  return BaseTrv().XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
}

std::vector<uint32_t> TServicePeriodeCalendrier::CalendriersParRang() const {
  TXiCalendrier& calendriers = *BaseTrv().XiCalendrier();
  std::vector<uint32_t> numeros;
  for (int32_t position = 1;; ++position) {
    const uint32_t calendrier = calendriers.NumeroCalendrierDePosition(position);
    if (calendrier == 0) break;
    numeros.push_back(calendrier);
  }
  return numeros;
}

int32_t TServicePeriodeCalendrier::CouleurFrequence(TypeFrequencePlace AFrequence) const {
  return BaseTrv().ParametresAnnee()->GetCouleurFrequence(TParametresAnnee::cNumerateurAlternance,
                                                          AFrequence == TypeFrequencePlace::QZ1 ? 1 : 2);
}

TServicePeriodeCalendrier::TSemaineGeneree TServicePeriodeCalendrier::SemaineGeneree(
    uint32_t ASemaine, bool AFeriee, const TypeDomaine& AQuinzaine1, const TypeDomaine& AQuinzaine2) const {
  const Chaine numero = UIntToStr(ASemaine);
  if (AFeriee) return {u"Semaine fériée " + numero, u"F", Opc::cCouleurRouge, u"F" + numero, 0};
  const int32_t couleur = AQuinzaine1.Contient(ASemaine)   ? CouleurFrequence(TypeFrequencePlace::QZ1)
                          : AQuinzaine2.Contient(ASemaine) ? CouleurFrequence(TypeFrequencePlace::QZ2)
                                                           : Opc::cCouleurRouge;
  return {u"Semaine " + numero, numero, couleur, numero, 1};
}

void TServicePeriodeCalendrier::SupprimerLiens(TOpenArray<uint32_t> ALiens) {
  if (ALiens.Length() == 0) return;
  Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->SupprimerTableau(ALiens, OOT_AnnulerSiErreur);
}

// ---- Creation

void TServicePeriodeCalendrier::CreerAvecLienVide(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier,
                                                  uint32_t& ANumeroCree) {
  DansTransaction([&] {
    const uint32_t periode = Creation(Xi(), APeriodeCalendrier);
    if (ANumeroCalendrier != 0) {
      uint32_t lien = 0;
      Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->Creer(
          OCRAPCC_Pre_AltVidePeriode, AlternanceVide(), periode, ANumeroCalendrier, lien);
    }
    ANumeroCree = periode;
  });
}

void TServicePeriodeCalendrier::CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier,
                                               uint32_t& ANumeroCree) {
  TXi::VerifierArticleExiste(BaseTrv().XiCalendrier(), ANumeroCalendrier, true);
  CreerAvecLienVide(APeriodeCalendrier, ANumeroCalendrier, ANumeroCree);
}

void TServicePeriodeCalendrier::Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const Chaine& ALibelle,
                                      const TypeDomaine& ADomainePeriodeCalendrier, uint32_t ANumeroCalendrier,
                                      uint32_t& ANumeroCree) {
  TypePeriodeCalendrier periode;
  Xi().InitialiserArticle(periode);
  periode.OrigineCreation = AOrigineCreation;
  periode.Libelle = ALibelle;
  periode.DomainePeriode = ADomainePeriodeCalendrier;
  Xi().VerifierReferences(&periode);
  CreerAvecLienVide(periode, ANumeroCalendrier, ANumeroCree);
}

// ---- Colours

void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(uint32_t ANumeroPeriodeCalendrier,
                                                                                 const TypeDomaine& ADomaineFrequence,
                                                                                 int32_t AAncienneCouleur,
                                                                                 int32_t ANouvelleCouleur) {
  TypePeriodeCalendrier periode;
  Xi().LireArticle(ANumeroPeriodeCalendrier, periode);
  if (Opc::EstInclus(periode.DomainePeriode, ADomaineFrequence) && periode.Couleur == AAncienneCouleur)
    ModifierCouleur(ANumeroPeriodeCalendrier, ANouvelleCouleur);
}

IPtr<IResultat> TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequenceTableau(
    TOpenArray<uint32_t> ATableauPeriodesCalendrier, const TypeDomaine& ADomaineFrequence, int32_t AAncienneCouleur,
    int32_t ANouvelleCouleur, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauPeriodesCalendrier, AOption,
                          [&](uint32_t APeriode) {
                            ActualiserCouleurSurModificationCouleurFrequence(APeriode, ADomaineFrequence,
                                                                             AAncienneCouleur, ANouvelleCouleur);
                          });
}

// ---- Deletion

void TServicePeriodeCalendrier::Supprimer(uint32_t ANumeroPeriodeCalendrier) {
  const uint32_t p = ANumeroPeriodeCalendrier;
  SuppressionEnCascade(Xi(), p, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TypeListeCardinal sessions = base.XiSessionRencontre()->NumerosSessionsDePeriodeCalendrier(p);
    if (sessions.Count() != 0)
      Service<IServiceSessionRencontre>()->ModifierPeriodeCalendrierTableau(
          sessions.VersTableau(), Xi().NumeroPeriodeAnneeComplete(), OOT_AnnulerSiErreur);
    const TDynArray<uint32_t> liens = Relations().NumerosRelationsPeriodesDePeriode(p);
    if (liens.Length() == 0) return;
    std::vector<uint32_t> alternances;
    for (const uint32_t lien : liens) alternances.push_back(Relations().GetArticle(lien, 1)->Contenu.NumeroAlternance);
    std::sort(alternances.begin(), alternances.end());
    alternances.erase(std::unique(alternances.begin(), alternances.end()), alternances.end());
    SupprimerLiens(liens);
    RetablirAlternancePredefinieTableau(alternances, OOT_AnnulerSiErreur);
  });
}

// ---- The alternations of the courses

void TServicePeriodeCalendrier::ReporterAlternanceDesCours(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                                           uint32_t AAncienne, uint32_t ANouvelle) {
  const std::vector<uint32_t> cours =
      Opc::CoursDAlternance(*BaseTrv().XiCours(), AAncienne, [&](const TypeCours& ACours) {
        return ACours.NumeroCalendrier == ACalendrier && ACours.DomainePotentiel == ADomaine;
      });
  // The course API's refusals leave those courses where they were; the
  // calendar goes on without them.
  if (!cours.empty()) Service<IServiceCours>()->ModifierAlternance(cours, ANouvelle, DomaineComplet);
}

void TServicePeriodeCalendrier::RetablirAlternancePredefinie(uint32_t AAlternance) {
  TypeAlternance alternance;
  BaseTrv().XiAlternance()->LireArticle(AAlternance, alternance);
  TypeChoixFrequencePlace choix;
  if (!(alternance.DomaineAlternance == DomaineVide) || !Opc::ChoixDeCodePredefini(alternance.Code, choix)) return;
  DansTransaction([&] {
    IPtr<IServiceAlternance> alternances = Service<IServiceAlternance>();
    alternances->ModifierDomaineAlternance(AAlternance, DomaineComplet);
    alternances->ModifierChoixFrequence(AAlternance, choix);
    const uint32_t annee = Xi().NumeroPeriodeAnneeComplete();
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
        Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
    std::vector<uint32_t> calendriers = CalendriersParRang();
    calendriers.insert(calendriers.begin(), 0);
    for (const uint32_t calendrier : calendriers) {
      if (Relations().NumeroRelation(AAlternance, annee, calendrier) != 0) continue;
      uint32_t lien = 0;
      liens->Creer(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, AAlternance, annee, calendrier, lien);
    }
  });
}

IPtr<IResultat> TServicePeriodeCalendrier::RetablirAlternancePredefinieTableau(TOpenArray<uint32_t> AAlternances,
                                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiAlternance(), AAlternances,
                          AOption, [&](uint32_t AAlternance) { RetablirAlternancePredefinie(AAlternance); });
}

void TServicePeriodeCalendrier::ReaffecterCoursAlternanceAutomatique(uint32_t AAlternance) {
  TXiAlternance& alternances = *BaseTrv().XiAlternance();
  if (!alternances.EstAlternancePredefinie(AAlternance)) return;
  TypeAlternance alternance;
  alternances.LireArticle(AAlternance, alternance);
  const TypeGenrePeriode genre = Opc::GenreDeChoix(alternance.ChoixFrequence);
  const std::vector<uint32_t> cours =
      Opc::CoursDAlternance(*BaseTrv().XiCours(), AlternanceVide(), [&](const TypeCours& ACours) {
        return ACours.DomainePotentiel == DomaineComplet && ACours.AlternanceAutomatique && ACours.Periode == genre;
      });
  if (!cours.empty()) Service<IServiceCours>()->ModifierAlternance(cours, AAlternance, DomaineComplet);
}

// ---- Another alternation

void TServicePeriodeCalendrier::ModifierAlternance(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroAlternance) {
  Verifier(&Xi(), ANumeroPeriodeCalendrier, Controle::Existence);
  // Courses would be handed an alternation that is not there.
  Verifier(BaseTrv().XiAlternance(), ANumeroAlternance, Controle::Existence);
  DansTransaction([&] {
    std::vector<uint32_t> faits;
    for (const uint32_t calendrier : Relations().NumerosCalendriersDePeriode(ANumeroPeriodeCalendrier)) {
      ModifierAlternanceDansCalendrier(ANumeroPeriodeCalendrier, calendrier, ANumeroAlternance, faits);
      faits.push_back(calendrier);
    }
  });
}

void TServicePeriodeCalendrier::ModifierAlternanceDansCalendrier(uint32_t APeriode, uint32_t ACalendrier,
                                                                 uint32_t AAlternance,
                                                                 const std::vector<uint32_t>& ADejaFaits) {
  TXiRelationAlternancePeriodeCalendrierCalendrier& relations = Relations();
  TXiAlternance& alternances = *BaseTrv().XiAlternance();
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
      Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
  const uint32_t courante = relations.AlternanceDePeriode(APeriode, ACalendrier);
  if (courante == AAlternance) return;
  TypePeriodeCalendrier periode;
  Xi().LireArticle(APeriode, periode);
  const TypeDomaine& domaine = periode.DomainePeriode;
  const bool determinee = courante != cAucuneAlternanceUnique;
  if (determinee) {
    const uint32_t lien = relations.NumeroRelation(courante, APeriode, ACalendrier);
    if (lien != 0) {
      TypeDomaine domaineCourante;
      relations.DomaineDAlternance(courante, domaineCourante);
      if (domaineCourante == domaine) liens->Supprimer(lien);
    }
    RetablirAlternancePredefinie(courante);
    if (alternances.EstAlternancePredefinie(courante)) ReaffecterCoursAlternanceAutomatique(courante);
  }
  const uint32_t vide = AlternanceVide();
  if (AAlternance != vide) {
    // The weeks the alternation's courses follow, before its links go.
    TypeAlternance alternance;
    alternances.LireArticle(AAlternance, alternance);
    const TypeDomaine domaineCours = alternance.DomaineAlternance;
    if (!(domaine == DomaineComplet)) SupprimerLiens(relations.NumerosRelationsAlternanceCalendrier(AAlternance, 0));
    for (const uint32_t autre : CalendriersParRang()) {
      // A calendar where this call has just given the period the
      // alternation keeps it, and the courses moved to it there.
      if (std::find(ADejaFaits.begin(), ADejaFaits.end(), autre) != ADejaFaits.end()) continue;
      const TDynArray<uint32_t> liensAutre = relations.NumerosRelationsAlternanceCalendrier(AAlternance, autre);
      TypeDomaine unionAutre = DomaineVide;
      for (const uint32_t lien : liensAutre) unionAutre = unionAutre + Opc::DomaineDuLien(BaseTrv(), lien);
      if (!(unionAutre == domaine)) SupprimerLiens(liensAutre);
      ReporterAlternanceDesCours(autre, domaineCours, AAlternance, vide);
    }
    IPtr<IServiceAlternance> service = Service<IServiceAlternance>();
    alternances.LireArticle(AAlternance, alternance);
    if (!(alternance.DomaineAlternance == domaine)) service->ModifierDomaineAlternance(AAlternance, domaine);
    service->ModifierChoixFrequence(AAlternance, TypeChoixFrequencePlace{TypeFrequencePlace::H});
    // Kept by step 3 when its other periods in the calendar lie within this
    // one: a second link of the same triple would be refused.
    if (relations.NumeroRelation(AAlternance, APeriode, ACalendrier) == 0) {
      uint32_t lien = 0;
      liens->Creer(OCRAPCC_Utilisateur, AAlternance, APeriode, ACalendrier, lien);
    }
  }
  if (determinee) ReporterAlternanceDesCours(ACalendrier, domaine, courante, AAlternance);
}

// ---- Other calendars

void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier,
                                                             uint32_t ANumeroCalendrierDeReference) {
  const uint32_t p = ANumeroPeriodeCalendrier;
  Verifier(&Xi(), p, Controle::Existence);
  const TDynArray<uint32_t> calendriers = Relations().NumerosCalendriersDePeriode(p);
  if (calendriers.Length() < 2 ||
      std::find(calendriers.begin(), calendriers.end(), ANumeroCalendrierDeReference) == calendriers.end())
    return;
  TypePeriodeCalendrier copie;
  Xi().LireArticle(p, copie);
  // The suffixes add up: Lib_1, then Lib_1_2, then Lib_1_2_3.
  for (uint32_t n = 1;; ++n) {
    copie.Libelle = copie.Libelle + u"_" + UIntToStr(n);
    if (Xi().NumeroPeriodeDeDomaineEtLibelle(copie.DomainePeriode, copie.Libelle) == 0) break;
  }
  // The copy and the moves of the links stand or fall together.
  DansTransaction([&] {
    uint32_t numeroCopie = 0;
    Service<IServicePeriodeCalendrier>()->CreerSurModele(copie, 0, numeroCopie);
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
        Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
    for (const uint32_t calendrier : calendriers) {
      if (calendrier == ANumeroCalendrierDeReference) continue;
      const TDynArray<uint32_t> aDeplacer = Relations().NumerosRelationsCalendrierPeriode(p, calendrier);
      if (aDeplacer.Length() != 0) liens->ModifierPeriodeCalendrierTableau(aDeplacer, numeroCopie, OOT_AnnulerSiErreur);
    }
  });
}

// ---- The weekly calendar

void TServicePeriodeCalendrier::MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) {
  const uint32_t p = ANumeroPeriodeCalendrier;
  Verifier(&Xi(), p, Controle::Modifiable);
  TypePeriodeCalendrier periode;
  Xi().LireArticle(p, periode);
  TBaseXiTrv& base = BaseTrv();
  const uint32_t hebdomadaire = base.XiCalendrier()->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Hebdomadaire);
  if (hebdomadaire == 0) IPtr<IResultat>(new TResultatBaseModificationImpossible())->Lever();
  DansTransaction([&] {
    if (!Relations().EstPeriodeDeCalendrier(p, hebdomadaire) || periode.DomainePeriode.NombreSemaines() != 1) return;
    const uint32_t s = periode.DomainePeriode.PremiereSemaine();
    const Chaine texte = UIntToStr(s);
    TParametresAnnee& annee = *base.ParametresAnnee();
    const bool libelleGenere = periode.Libelle == u"Semaine fériée " + texte || periode.Libelle == u"Semaine " + texte;
    const bool abreviationGeneree = periode.Abreviation == u"F" || periode.Abreviation == texte;
    const bool couleurGeneree = periode.Couleur == Opc::cCouleurRouge ||
                                periode.Couleur == CouleurFrequence(TypeFrequencePlace::QZ1) ||
                                periode.Couleur == CouleurFrequence(TypeFrequencePlace::QZ2);
    const TSemaineGeneree generee =
        SemaineGeneree(s, base.RequetesDomaines()->SemainesFermees().Contient(s),
                       annee.GetDomaineFrequence(TypeFrequencePlace::QZ1),
                       annee.GetDomaineFrequence(TypeFrequencePlace::QZ2));
    const Chaine& code = generee.Code;
    const uint32_t numerateur = generee.Numerateur;
    TypePeriodeCalendrier attendue = periode;
    if (libelleGenere) attendue.Libelle = generee.Libelle;
    if (abreviationGeneree) {
      attendue.Abreviation = generee.Abreviation;
      attendue.LibelleRacine = generee.Abreviation;
    }
    if (couleurGeneree) attendue.Couleur = generee.Couleur;
    if (attendue.Libelle != periode.Libelle || attendue.Abreviation != periode.Abreviation ||
        attendue.LibelleRacine != periode.LibelleRacine || attendue.Couleur != periode.Couleur)
      Ecriture(Xi(), p, attendue);

    const uint32_t courante = Relations().AlternanceDePeriode(p, hebdomadaire);
    if (courante == cAucuneAlternanceUnique) return;
    TXiAlternance& alternances = *base.XiAlternance();
    TypeAlternance alternanceCourante;
    alternances.LireArticle(courante, alternanceCourante);
    // An alternation the user made or renamed is left to him.
    const bool codeGenere = (alternanceCourante.Numerateur == 1 && alternanceCourante.Code == texte) ||
                            (alternanceCourante.Numerateur == 0 && alternanceCourante.Code == u"F" + texte);
    if (!codeGenere) return;
    IPtr<IServiceAlternance> service = Service<IServiceAlternance>();
    uint32_t x = 0;
    if (alternances.TryNumeroAlternanceDeCode(code, x)) {
      TypeAlternance attendueX;
      alternances.LireArticle(x, attendueX);
      const bool sansLien = Relations().NumerosRelationsPeriodesDAlternance(x).Length() == 0;
      const bool libreDansHebdo = Relations().NbRelationsAlternanceCalendrier(x, hebdomadaire) == 0 &&
                                  attendueX.DomaineAlternance == periode.DomainePeriode;
      if (sansLien || libreDansHebdo) {
        service->ModifierChoixFrequence(x, TypeChoixFrequencePlace{TypeFrequencePlace::H});
        ModifierAlternance(p, x);
      } else if (x != courante) {
        ModifierAlternance(p, AlternanceVide());
      }
    } else if (numerateur != alternanceCourante.Numerateur) {
      if (Relations().NumerosRelationsPeriodesDAlternance(courante).Length() == 1) {
        service->ModifierCode(courante, code);
        service->ModifierNumerateur(courante, numerateur);
        service->ModifierDomaineAlternance(courante, periode.DomainePeriode);
      } else {
        ModifierAlternance(p, AlternanceVide());
      }
    }
  });
}

// ---- Other weeks

void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomainePeriodeCalendrier) {
  const uint32_t p = ANumeroPeriodeCalendrier;
  DansTransaction([&] {
    TypePeriodeCalendrier periode;
    Xi().LireArticle(p, periode);
    const TypeDomaine ancien = periode.DomainePeriode;
    ModifierDomaine(p, ADomainePeriodeCalendrier);
    const uint32_t vide = AlternanceVide();
    for (const uint32_t lien : Relations().NumerosRelationsPeriodesDePeriode(p)) {
      if (!Relations().ArticleExiste(lien) || Relations().GetArticle(lien, 1)->Contenu.NumeroAlternance == vide)
        continue;
      AjusterAlternanceDeLien(lien, ancien, ADomainePeriodeCalendrier);
    }
  });
}

void TServicePeriodeCalendrier::AjusterAlternanceDeLien(uint32_t ALien, const TypeDomaine& AAncien,
                                                        const TypeDomaine& ANouveau) {
  TXiRelationAlternancePeriodeCalendrierCalendrier& relations = Relations();
  const TypeRelationAlternancePeriodeCalendrierCalendrier lu = relations.GetArticle(ALien, 1)->Contenu;
  const uint32_t a = lu.NumeroAlternance;
  const uint32_t c = lu.NumeroCalendrier;
  // The alternation's runs of weeks as they were: the periods that now have
  // the new weeks (this one) count with the old ones.
  TypeDomaine union_ = DomaineVide;
  for (const uint32_t autre : relations.NumerosRelationsAlternanceCalendrier(a, c)) {
    const TypeDomaine& domaine = Opc::DomaineDuLien(BaseTrv(), autre);
    union_ = union_ + (domaine == ANouveau ? AAncien : domaine);
  }
  if (Opc::EstAligne(union_, AAncien, ANouveau)) return;
  TXiCalendrier& calendriers = *BaseTrv().XiCalendrier();
  const uint32_t compagnon =
      calendriers.NumeroCalendrierDePosition(static_cast<int32_t>(calendriers.RangDeCalendrier(c) % 2) + 1);
  TypeAlternance alternance;
  BaseTrv().XiAlternance()->LireArticle(a, alternance);
  if (relations.NbRelationsAlternanceCalendrier(a, compagnon) == 0) {
    Service<IServiceAlternance>()->ModifierDomaineAlternance(a, (alternance.DomaineAlternance - AAncien) + ANouveau);
  } else {
    // The courses followed the alternation's weeks as they were before the
    // link goes (its deletion recomputes them).
    Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->Supprimer(ALien);
    ReporterAlternanceDesCours(c, alternance.DomaineAlternance, a, AlternanceVide());
  }
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PeriodeCalendrier_Operations.inc"
