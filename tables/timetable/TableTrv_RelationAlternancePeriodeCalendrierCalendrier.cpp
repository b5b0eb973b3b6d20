#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>
#include <vector>

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/common/NumerosArticlesReserves.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

using TypeRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;
using TXiRelation = TXiRelationAlternancePeriodeCalendrierCalendrier;
using TXiRelation_Base = TXiRelationAlternancePeriodeCalendrierCalendrier_Base;

MK_DEFINIR_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier_Base, TXiClientServeur<TypeRelation>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier, TXiRelation_Base, nullptr)

namespace {

// An ascending array without repetition.
TDynArray<uint32_t> EnEnsemble(std::vector<uint32_t>& AValeurs) {
  std::sort(AValeurs.begin(), AValeurs.end());
  AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
  return TDynArray<uint32_t>(AValeurs.data(), static_cast<int32_t>(AValeurs.size()));
}

}  // namespace

TXiRelation_Base::TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* AAlternances,
                                                                         TXiCalendrier* ACalendriers,
                                                                         TXiPeriodeCalendrier* APeriodesCalendrier)
    : FAlternances(AAlternances), FCalendriers(ACalendriers), FPeriodesCalendrier(APeriodesCalendrier) {
  MK_ASSERT(AAlternances != nullptr && ACalendriers != nullptr && APeriodesCalendrier != nullptr,
            LoadResString(rsRelationsAlternancesSansTablesReferencees));
  FIndexAlternanceCalendrierPeriode =
      DeclarerIndex(true, {u"NumeroAlternance", u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
  FIndexCalendrierPeriode = DeclarerIndex(false, {u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
  FIndexPeriodeCalendrier = DeclarerIndex(false, {u"NumeroPeriodeCalendrier", u"NumeroCalendrier"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiRelation_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

void TXiRelation_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelation>::DeclarerReferences();
  DeclarerReference(u"NumeroAlternance", FAlternances, false);
  DeclarerReference(u"NumeroCalendrier", FCalendriers, true);
  DeclarerReference(u"NumeroPeriodeCalendrier", FPeriodesCalendrier, false);
}

TXiRelation::TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance* AAlternances,
                                                               TXiCalendrier* ACalendriers,
                                                               TXiPeriodeCalendrier* APeriodesCalendrier)
    : TXiRelation_Base(AAlternances, ACalendriers, APeriodesCalendrier),
      FRelationVide(new TNumerosArticlesReserves(this, true)) {}

void TXiRelation::InitialiserArticle(TypeRelation& AArticle) {
  TXiRelation_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCRAPCC_Utilisateur;
  AArticle.NumeroAlternance = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
  AArticle.NumeroPeriodeCalendrier = FPeriodesCalendrier->NumeroPeriodeAnneeComplete();
  AArticle.NumeroCalendrier = 0;
}

bool TXiRelation::EstSupprimable(uint32_t ANumero) { return !FRelationVide->Est(ANumero); }

TypeModeIndexation TXiRelation::ModeIndexationOrigineCreation(const TypeRelation& AArticle) {
  if (AArticle.OrigineCreation == OCRAPCC_Vide) return modeUnique;
  if (AArticle.OrigineCreation >= OCRAPCC_Pre_AltVidePeAnnuelle && AArticle.OrigineCreation <= OCRAPCC_Expl_Hebdo)
    return modeNonUnique;
  return modeNonIndexe;
}

uint32_t TXiRelation::NumeroRelationVide() const { return FRelationVide->Numero(); }

void TXiRelation::SetNumeroRelationVide(uint32_t ANumero) {
  // A change of the transaction state: a rollback gives back the former one.
  Materialiser();
  FRelationVide->SetNumero(ANumero);
}

uint32_t TXiRelation::NumeroRelation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
  return NumeroDeCle(FIndexAlternanceCalendrierPeriode, {AAlternance, ACalendrier, APeriode});
}

uint32_t TXiRelation::NumeroRelationAlternanceCalendrierPeriode(uint32_t AAlternance, uint32_t ACalendrier,
                                                               uint32_t APeriode) {
  return NumeroRelation(AAlternance, APeriode, ACalendrier);
}

uint32_t TXiRelation::NumeroRelationDOrigine(TypeOrigineCreationRAPCC AOrigine) {
  if (AOrigine == OCRAPCC_Utilisateur) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

TDynArray<uint32_t> TXiRelation::NumerosRelationsPeriodesDAlternance(uint32_t AAlternance) {
  return TableauNumerosDeCle(FIndexAlternanceCalendrierPeriode, {AAlternance});
}

TDynArray<uint32_t> TXiRelation::NumerosRelationsPeriodesDeCalendrier(uint32_t ACalendrier) {
  return TableauNumerosDeCle(FIndexCalendrierPeriode, {ACalendrier});
}

TDynArray<uint32_t> TXiRelation::NumerosRelationsPeriodesDePeriode(uint32_t APeriode) {
  return TableauNumerosDeCle(FIndexPeriodeCalendrier, {APeriode});
}

TDynArray<uint32_t> TXiRelation::NumerosRelationsCalendrierPeriode(uint32_t APeriode, uint32_t ACalendrier) {
  return TableauNumerosDeCle(FIndexCalendrierPeriode, {ACalendrier, APeriode});
}

TDynArray<uint32_t> TXiRelation::NumerosRelationsAlternanceCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
  return TableauNumerosDeCle(FIndexAlternanceCalendrierPeriode, {AAlternance, ACalendrier});
}

int32_t TXiRelation::NbRelationsAlternanceCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
  return NbArticlesDeCle(FIndexAlternanceCalendrierPeriode, {AAlternance, ACalendrier});
}

bool TXiRelation::EstPeriodeDeCalendrier(uint32_t APeriode, uint32_t ACalendrier) {
  return ExisteCle(FIndexCalendrierPeriode, {ACalendrier, APeriode});
}

void TXiRelation::DomaineDAlternance(uint32_t AAlternance, TypeDomaine& ADomaine) {
  TypeDomaine domaine = DomaineVide;
  for (const uint32_t relation : NumerosRelationsPeriodesDAlternance(AAlternance)) {
    // A link whose period is gone adds no week: the verification of a base
    // with broken references asks for the domain before repairing them.
    const TArticle<TypePeriodeCalendrier>* periode =
        FPeriodesCalendrier->GetArticle(GetArticle(relation, 1)->Contenu.NumeroPeriodeCalendrier, 0);
    if (periode != nullptr) domaine = domaine + periode->Contenu.DomainePeriode;
  }
  ADomaine = domaine;
}

TDynArray<uint32_t> TXiRelation::NumerosPeriodesDeCalendrier(uint32_t ACalendrier, int32_t AMode) {
  std::vector<uint32_t> periodes;
  for (const uint32_t relation : NumerosRelationsPeriodesDeCalendrier(ACalendrier))
    periodes.push_back(GetArticle(relation, 1)->Contenu.NumeroPeriodeCalendrier);
  TDynArray<uint32_t> ensemble = EnEnsemble(periodes);
  // The full-year period says nothing more when the calendar has others.
  const bool sansAnneeComplete = AMode == 1 || (AMode == 0 && ensemble.Length() > 1);
  if (!sansAnneeComplete) return ensemble;
  const uint32_t anneeComplete = FPeriodesCalendrier->NumeroPeriodeAnneeComplete();
  std::erase(periodes, anneeComplete);
  return TDynArray<uint32_t>(periodes.data(), static_cast<int32_t>(periodes.size()));
}

int32_t TXiRelation::NbPeriodesDeCalendrier(uint32_t ACalendrier, int32_t AMode) {
  return NumerosPeriodesDeCalendrier(ACalendrier, AMode).Length();
}

TDynArray<uint32_t> TXiRelation::NumerosCalendriersDePeriode(uint32_t APeriode) {
  std::vector<uint32_t> calendriers;
  for (const uint32_t relation : NumerosRelationsPeriodesDePeriode(APeriode))
    calendriers.push_back(GetArticle(relation, 1)->Contenu.NumeroCalendrier);
  return EnEnsemble(calendriers);
}

TDynArray<uint32_t> TXiRelation::NumerosPeriodesPropresDeCalendrier(uint32_t ACalendrier) {
  std::vector<uint32_t> propres;
  for (const uint32_t periode : NumerosPeriodesDeCalendrier(ACalendrier, 2))
    if (NumerosCalendriersDePeriode(periode).Length() == 1) propres.push_back(periode);
  return TDynArray<uint32_t>(propres.data(), static_cast<int32_t>(propres.size()));
}

TDynArray<uint32_t> TXiRelation::NumerosAlternancesAPeriodeUnique(uint32_t APeriode, uint32_t ACalendrier) {
  std::vector<uint32_t> alternances;
  for (const uint32_t relation : TableauNumerosDeCle(FIndexPeriodeCalendrier, {APeriode, ACalendrier})) {
    const uint32_t alternance = GetArticle(relation, 1)->Contenu.NumeroAlternance;
    if (NbRelationsAlternanceCalendrier(alternance, ACalendrier) == 1) alternances.push_back(alternance);
  }
  return TDynArray<uint32_t>(alternances.data(), static_cast<int32_t>(alternances.size()));
}

uint32_t TXiRelation::AlternanceDePeriode(uint32_t APeriode, uint32_t ACalendrier) {
  const TDynArray<uint32_t> uniques = NumerosAlternancesAPeriodeUnique(APeriode, ACalendrier);
  if (uniques.Length() == 1) return uniques[0];
  std::vector<uint32_t> l(uniques.begin(), uniques.end());
  const TDynArray<uint32_t> uniquesAnnee =
      NumerosAlternancesAPeriodeUnique(FPeriodesCalendrier->NumeroPeriodeAnneeComplete(), 0);
  std::vector<uint32_t> m(uniquesAnnee.begin(), uniquesAnnee.end());
  std::sort(l.begin(), l.end());
  std::sort(m.begin(), m.end());
  // The alternations made of this period alone are those made of the whole
  // year: the period stands for every week.
  if (l == m) return FAlternances->NumeroAlternancePredefinie(OCA_Pre_H);
  return cAucuneAlternanceUnique;
}
