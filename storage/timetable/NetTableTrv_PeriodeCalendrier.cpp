#include "storage/timetable/NetTableTrv_PeriodeCalendrier.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_COPIES_STOCKEES(TypeNetPeriodeCalendrier, TypePeriodeCalendrier);
MK_COPIES_STOCKEES_LECTURE(TypeNetPeriodeCalendrierTrvAvant2000, TypePeriodeCalendrier);
MK_COPIES_STOCKEES_LECTURE(TypeNetPeriodeCalendrierQELAvant1600, TypePeriodeCalendrier);

MK_DEFINIR_CLASSE(TNetPeriodeCalendrier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPeriodeCalendrierTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPeriodeCalendrierQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxPeriodeCalendrier, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_PeriodeCalendrier {

TypeOrigineCreationPeriodeCalendrier OrigineCreationDeLibelleRacine(const Chaine& ALibelleRacine, uint8_t APays) {
  // The old timetable product named its standard periods in the language of
  // its edition; these texts are data to recognise, never translated.
  struct TypeNomsPeriodes {
    const char16_t* Trimestres[3];
    const char16_t* Semestres[2];
  };
  static constexpr TypeNomsPeriodes kItalie{{u"Trimestre 1", u"Trimestre 2", u"Trimestre 3"},
                                            {u"Quadrimestre 1", u"Quadrimestre 2"}};
  static constexpr TypeNomsPeriodes kSuisse{{u"Trimester 1", u"Trimester 2", u"Trimester 3"},
                                            {u"Semestre 1", u"Semestre 2"}};
  static constexpr TypeNomsPeriodes kAnglais{{u"Term 1", u"Term 2", u"Term 3"}, {u"Semester 1", u"Semester 2"}};
  static constexpr TypeNomsPeriodes kDefaut{{u"Trimestre 1", u"Trimestre 2", u"Trimestre 3"},
                                            {u"Semestre 1", u"Semestre 2"}};
  const TypeNomsPeriodes& noms = APays == 1 ? kItalie : APays == 4 ? kSuisse : APays == 6 ? kAnglais : kDefaut;
  if (AnsiSameText(ALibelleRacine, u"  Année Complète")) return OCPC_Pre_AnneeComplete;
  for (const char16_t* trimestre : noms.Trimestres)
    if (AnsiSameText(ALibelleRacine, trimestre)) return OCPC_Expl_Trimestriel;
  for (const char16_t* semestre : noms.Semestres)
    if (AnsiSameText(ALibelleRacine, semestre)) return OCPC_Expl_Semestriel;
  if (AnsiSameText(ALibelleRacine, u"F")) return OCPC_Expl_Hebdo;
  // A weekly period was named after its week, written plainly.
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ALibelleRacine == IntToStr(semaine)) return OCPC_Expl_Hebdo;
  return OCPC_Utilisateur;
}

TypeOrigineCreationPeriodeCalendrier OrigineCreationDeLibelleRacine(const Chaine& ALibelleRacine) {
  return OrigineCreationDeLibelleRacine(ALibelleRacine, static_cast<uint8_t>(GetPaysDistribution()));
}

}  // namespace NetTableTrv_PeriodeCalendrier

void TNetPeriodeCalendrier::ConvertirDepuisNet(const TypeNetPeriodeCalendrier& ANet, TypePeriodeCalendrier& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationPeriodeCalendrier>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCPC_Expl_Hebdo + 1, u"OrigineCreation"));
}

void TNetPeriodeCalendrierTrvAvant2000::ConvertirDepuisNet(const TypeNetPeriodeCalendrierTrvAvant2000& ANet,
                                                           TypePeriodeCalendrier& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationPeriodeCalendrier>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCPC_Expl_Hebdo + 1, u"OrigineCreation"));
}

void TNetPeriodeCalendrierQELAvant1600::ConvertirDepuisNet(const TypeNetPeriodeCalendrierQELAvant1600& ANet,
                                                           TypePeriodeCalendrier& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_PeriodeCalendrier::OrigineCreationDeLibelleRacine(AArticle.LibelleRacine);
}

void TGestionnaireArticlesInitiauxPeriodeCalendrier::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiPeriodeCalendrier* table = base->XiPeriodeCalendrier();
  if (table == nullptr) return;
  const Chaine libelle = LoadResString(rsStockagePeriodeAnneeComplete);
  TypePeriodeCalendrier modele;
  table->InitialiserArticle(modele);
  modele.OrigineCreation = OCPC_Pre_AnneeComplete;
  modele.Libelle = libelle;
  modele.Abreviation = u"AC";
  modele.LibelleRacine = u"AC";
  modele.DomainePeriode = DomaineComplet;
  uint32_t numero = table->FIndexOrigineCreation->NumeroPremierEgal(modele, 1);
  if (numero == 0 && !AServeur) {
    try {
      IPtr<IServicePeriodeCalendrier> service;
      ServiceTrv_PeriodeCalendrier::ServicePeriodeCalendrier(base->Services(), service);
      service->Creer(OCPC_Pre_AnneeComplete, libelle, DomaineComplet, 0, numero);
    } catch (...) {
      // Without the service (or on its refusal) the base simply has no
      // whole-year period: the number stays 0.
      numero = 0;
    }
  }
  table->SetNumeroPeriodeAnneeComplete(numero);
  ArticleInitialTraite(AServeur, numero);
}

TNetXi* TInstanciateurPeriodeCalendrier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // The short-string record is that of every product below 20.
  TNetXiClass classe = ClasseNetXi<TNetPeriodeCalendrier>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetPeriodeCalendrierQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetPeriodeCalendrierTrvAvant2000>();
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                              TXiPeriodeCalendrier::StaticClass(), u"PERIODECALENDRIER",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {9, 0, 0, 0}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiPeriodeCalendrier::StaticClass(),
                         new TGestionnaireArticlesInitiauxPeriodeCalendrier(ANetBase->GetBaseXi()));
  return netXi;
}
