#include "tables/meetings/TableTrv_SessionRencontre.h"

#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

MK_DEFINIR_CLASSE(TXiSessionRencontre_Base, TXiClientServeur<TypeSessionRencontre>, nullptr)
MK_DEFINIR_CLASSE(TXiSessionRencontre, TXiSessionRencontre_Base, nullptr)

TXiSessionRencontre_Base::TXiSessionRencontre_Base(TParametresAnnee* AParametresAnnee,
                                                   TXiPeriodeCalendrier* APeriodesCalendrier)
    : FParametresAnnee(AParametresAnnee), FPeriodesCalendrier(APeriodesCalendrier) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexPeriodeCalendrier = DeclarerIndex(false, {u"NumeroPeriodeCalendrier"});
}

void TXiSessionRencontre_Base::DeclarerReferences() {
  TXiClientServeur<TypeSessionRencontre>::DeclarerReferences();
  DeclarerReference(u"NumeroPeriodeCalendrier", FPeriodesCalendrier, false);
}

TypeListeCardinal TXiSessionRencontre_Base::NumerosSessionsDePeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier) {
  return ListeNumerosDeCle(FIndexPeriodeCalendrier, {ANumeroPeriodeCalendrier});
}

TXiSessionRencontre::TXiSessionRencontre(TParametresAnnee* AParametresAnnee, TXiPeriodeCalendrier* APeriodesCalendrier)
    : TXiSessionRencontre_Base(AParametresAnnee, APeriodesCalendrier) {}

void TXiSessionRencontre::InitialiserArticle(TypeSessionRencontre& AArticle) {
  TXiSessionRencontre_Base::InitialiserArticle(AArticle);
  TDateTime jour = Date();
  if (FParametresAnnee != nullptr) {
    if (jour > FParametresAnnee->GetDerniereDate()) jour = FParametresAnnee->GetDerniereDate();
    if (jour < FParametresAnnee->GetPremiereDate()) jour = FParametresAnnee->GetPremiereDate();
  }
  AArticle.Jour = jour;
  AArticle.Duree = cDureeSessionParDefaut;
  AArticle.DebutSession = cDebutSessionParDefaut;
  AArticle.DureeRencontreParDefaut = cDureeRencontreParDefaut;
  if (FPeriodesCalendrier != nullptr) AArticle.NumeroPeriodeCalendrier = FPeriodesCalendrier->NumeroPeriodeAnneeComplete();
  AArticle.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
}

TDateTime TXiSessionRencontre::JourDeSession(uint32_t ANumero) {
  VerifierArticleExiste(ANumero, false);
  return static_cast<const TypeSessionRencontre*>(RecordDeNumero(ANumero))->Jour;
}
