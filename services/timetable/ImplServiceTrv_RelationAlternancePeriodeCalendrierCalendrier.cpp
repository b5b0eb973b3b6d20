#include "services/timetable/ImplServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationAlternancePeriodeCalendrierCalendrier,
                         IServiceRelationAlternancePeriodeCalendrierCalendrier,
                         DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier, cMasqueClientsTrvEtVlm)

namespace {

using TypeLienAlternance = TypeRelationAlternancePeriodeCalendrierCalendrier;

// The predefined alternations that take the whole year in every calendar,
// in the order their links are made.
constexpr TypeOrigineCreationAlternance cAlternancesAnnuelles[] = {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2};

}  // namespace

TXiRelationAlternancePeriodeCalendrierCalendrier& TServiceRelationAlternancePeriodeCalendrierCalendrier::Xi() const {
  return *BaseTrv().XiRelationAlternancePeriodeCalendrierCalendrier();
}

uint32_t TServiceRelationAlternancePeriodeCalendrierCalendrier::AlternanceVide() const {
  return BaseTrv().XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerSurModele(
    TypeLienAlternance& ARelationAlternancePeriodeCalendrierCalendrier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationAlternancePeriodeCalendrierCalendrier);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::Creer(TypeOrigineCreationRAPCC AOrigineCreation,
                                                                  uint32_t ANumeroAlternance,
                                                                  uint32_t ANumeroPeriodeCalendrier,
                                                                  uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeLienAlternance& ALien) {
    ALien.OrigineCreation = AOrigineCreation;
    ALien.NumeroAlternance = ANumeroAlternance;
    ALien.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    ALien.NumeroCalendrier = ANumeroCalendrier;
  });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::ModifierPeriodeCalendrier(
    uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier, uint32_t ANumeroPeriodeCalendrier) {
  BaseTrv().XiPeriodeCalendrier()->VerifierArticleExiste(ANumeroPeriodeCalendrier, false);
  ModificationChamp(Xi(), ANumeroRelationAlternancePeriodeCalendrierCalendrier,
                    &TypeLienAlternance::NumeroPeriodeCalendrier, ANumeroPeriodeCalendrier);
}

IPtr<IResultat> TServiceRelationAlternancePeriodeCalendrierCalendrier::ModifierPeriodeCalendrierTableau(
    TOpenArray<uint32_t> ATableauRelations, uint32_t ANumeroPeriodeCalendrier, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { ModifierPeriodeCalendrier(ANumero, ANumeroPeriodeCalendrier); });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) {
  TBaseXiTrv& base = BaseTrv();
  base.XiCalendrier()->VerifierArticleExiste(ANumeroCalendrier, true);
  DansTransaction([&] {
    TXiRelationAlternancePeriodeCalendrierCalendrier& liens = Xi();
    TXiAlternance& alternances = *base.XiAlternance();
    const uint32_t annee = base.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    const uint32_t vide = AlternanceVide();
    uint32_t cree = 0;
    if (liens.NumeroRelation(vide, annee, ANumeroCalendrier) == 0)
      Creer(ANumeroCalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle, vide, annee, ANumeroCalendrier,
            cree);
    for (const TypeOrigineCreationAlternance origine : cAlternancesAnnuelles) {
      const uint32_t alternance = alternances.NumeroAlternancePredefinie(origine);
      if (!alternances.ArticleExiste(alternance)) continue;
      // An alternation that some calendar already cuts into periods keeps
      // its own: only one that takes no week or every week spans the year.
      TypeDomaine domaine;
      liens.DomaineDAlternance(alternance, domaine);
      if (!(domaine == DomaineVide) && !(domaine == DomaineComplet)) continue;
      if (liens.NumeroRelation(alternance, annee, ANumeroCalendrier) != 0) continue;
      Creer(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, alternance, annee, ANumeroCalendrier, cree);
    }
  });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::DetacherPeriodeCalendrierDuCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TBaseXiTrv& base = BaseTrv();
  base.XiCalendrier()->VerifierArticleExiste(ANumeroCalendrier, false);
  base.XiPeriodeCalendrier()->VerifierArticleExiste(ANumeroPeriodeCalendrier, false);
  DansTransaction([&] {
    TXiRelationAlternancePeriodeCalendrierCalendrier& liens = Xi();
    const TDynArray<uint32_t> liensDuCalendrier =
        liens.NumerosRelationsCalendrierPeriode(ANumeroPeriodeCalendrier, ANumeroCalendrier);
    if (liensDuCalendrier.Length() == 0) return;
    if (liens.NumerosCalendriersDePeriode(ANumeroPeriodeCalendrier).Length() == 1) {
      // The period belongs to this calendar alone: it goes with its links.
      Service<IServicePeriodeCalendrier>()->Supprimer(ANumeroPeriodeCalendrier);
      return;
    }
    // Each link on its own: one the table keeps does not hold the others.
    SupprimerTableau(liensDuCalendrier, OOT_ContinuerSiErreur);
  });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
    uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier, uint32_t ANumeroPeriodeRemplacante) {
  DansTransaction([&] {
    const uint32_t vide = AlternanceVide();
    // A link whose triple exists over the new period stays on the old one
    // and goes with it below.
    ModifierPeriodeCalendrierTableau(Xi().NumerosRelationsCalendrierPeriode(ANumeroPeriodeARemplacer, ANumeroCalendrier),
                                     ANumeroPeriodeRemplacante, OOT_ContinuerSiErreur);
    // The old period keeps a link in the calendar, so that detaching it
    // deletes it, or its links there, whatever moved.
    uint32_t cree = 0;
    Creer(OCRAPCC_Pre_AltVidePeriode, vide, ANumeroPeriodeARemplacer, ANumeroCalendrier, cree);
    DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    Creer(OCRAPCC_Pre_AltVidePeriode, vide, ANumeroPeriodeRemplacante, ANumeroCalendrier, cree);
  });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::SupprimerDernierLienRedondant(uint32_t AAlternance,
                                                                                          uint32_t ACalendrier) {
  TXiRelationAlternancePeriodeCalendrierCalendrier& liens = Xi();
  const TDynArray<uint32_t> restants = liens.NumerosRelationsAlternanceCalendrier(AAlternance, ACalendrier);
  // None left, or a second period: the alternation is still its own there.
  if (restants.Length() != 1) return;
  const uint32_t dernier = restants[0];
  TypeLienAlternance lien;
  liens.LireArticle(dernier, lien);
  const uint32_t periode = lien.NumeroPeriodeCalendrier;
  const uint32_t vide = AlternanceVide();
  // The other alternations over that period in the calendar: one that has
  // it alone there already stands for it, which makes the last link a
  // duplicate. Several may; the link goes once.
  for (const uint32_t autre : liens.NumerosRelationsCalendrierPeriode(periode, ACalendrier)) {
    TypeLienAlternance lienAutre;
    liens.LireArticle(autre, lienAutre);
    const uint32_t alternance = lienAutre.NumeroAlternance;
    if (alternance == AAlternance || alternance == vide) continue;
    if (liens.NbRelationsAlternanceCalendrier(alternance, ACalendrier) != 1) continue;
    if (!liens.Supprimer(dernier)) LeverResultatArticleParDefaut(&liens);
    return;
  }
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::Supprimer(
    uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier) {
  const uint32_t numero = ANumeroRelationAlternancePeriodeCalendrierCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier& liens = Xi();
  Verifier(&liens, numero, Controle::Supprimable);
  TypeLienAlternance lien;
  liens.LireArticle(numero, lien);
  const uint32_t alternance = lien.NumeroAlternance;
  DansTransaction([&] {
    if (!liens.Supprimer(numero)) LeverResultatArticleParDefaut(&liens);
    const bool estVide = alternance == AlternanceVide();
    if (!estVide) SupprimerDernierLienRedondant(alternance, lien.NumeroCalendrier);
    TypeDomaine domaine = DomaineVide;
    if (!estVide) liens.DomaineDAlternance(alternance, domaine);
    Service<IServiceAlternance>()->ModifierDomaineAlternance(alternance, domaine);
  });
}

IPtr<IResultat> TServiceRelationAlternancePeriodeCalendrierCalendrier::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
