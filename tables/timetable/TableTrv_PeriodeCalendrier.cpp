#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

#include "tables/common/CleIndex.h"
#include "tables/common/NumerosArticlesReserves.h"

MK_DEFINIR_CLASSE(TXiPeriodeCalendrier_Base, TXiClientServeur<TypePeriodeCalendrier>, nullptr)
MK_DEFINIR_CLASSE(TXiPeriodeCalendrier, TXiPeriodeCalendrier_Base, nullptr)

TXiPeriodeCalendrier_Base::TXiPeriodeCalendrier_Base() {
  FIndexDomaineLibelle = DeclarerIndex(true, {u"DomainePeriode", u"Libelle"});
  FIndexDomaine = DeclarerIndex(false, {u"DomainePeriode"});
  FIndexLibelle = DeclarerIndex(false, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiPeriodeCalendrier_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiPeriodeCalendrier::TXiPeriodeCalendrier() : FPeriodeAnneeComplete(new TNumerosArticlesReserves(this, true)) {}

void TXiPeriodeCalendrier::InitialiserArticle(TypePeriodeCalendrier& AArticle) {
  TXiPeriodeCalendrier_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCPC_Utilisateur;
  AArticle.Couleur = cCouleurPeriodeCalendrierParDefaut;
  AArticle.EstCloturee = false;
}

bool TXiPeriodeCalendrier::EstModifiable(uint32_t ANumero) { return !FPeriodeAnneeComplete->Est(ANumero); }

bool TXiPeriodeCalendrier::EstSupprimable(uint32_t ANumero) { return !FPeriodeAnneeComplete->Est(ANumero); }

TypeModeIndexation TXiPeriodeCalendrier::ModeIndexationOrigineCreation(const TypePeriodeCalendrier& AArticle) {
  switch (AArticle.OrigineCreation) {
    case OCPC_Pre_AnneeComplete:
      return modeUnique;
    case OCPC_Expl_Trimestriel:
    case OCPC_Expl_Semestriel:
    case OCPC_Expl_Hebdo:
      return modeNonUnique;
    default:
      return modeNonIndexe;
  }
}

uint32_t TXiPeriodeCalendrier::NumeroPeriodeDeDomaineEtLibelle(const TypeDomaine& ADomaine, const Chaine& ALibelle) {
  // The key is written into a scratch record: the week set has no key
  // value of its own.
  TypePeriodeCalendrier cle;
  InitialiserArticle(cle);
  cle.DomainePeriode = ADomaine;
  cle.Libelle = ALibelle;
  return FIndexDomaineLibelle->NumeroPremierEgal(cle, 2);
}

void TXiPeriodeCalendrier::SetNumeroPeriodeAnneeComplete(uint32_t ANumero) {
  // A change of the transaction state: a rollback gives back the former one.
  Materialiser();
  FPeriodeAnneeComplete->SetNumero(ANumero);
}

uint32_t TXiPeriodeCalendrier::NumeroPeriodeAnneeComplete() const { return FPeriodeAnneeComplete->Numero(); }

void TXiPeriodeCalendrier::DomaineDePeriodes(TOpenArray<uint32_t> APeriodes, TypeDomaine& ADomaine) const {
  TypeDomaine domaine = DomaineVide;
  for (const uint32_t periode : APeriodes) domaine = domaine + GetArticle(periode, 1)->Contenu.DomainePeriode;
  ADomaine = domaine;
}
