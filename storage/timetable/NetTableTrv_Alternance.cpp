#include "storage/timetable/NetTableTrv_Alternance.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/settings/ParametresTrv_Annee.h"

MK_COPIES_STOCKEES(TypeNetAlternance, TypeAlternance);
MK_COPIES_STOCKEES_LECTURE(TypeNetAlternanceTrvAvant2000, TypeAlternance);
MK_COPIES_STOCKEES_LECTURE(TypeNetAlternanceQELAvant1600, TypeAlternance);

MK_DEFINIR_CLASSE(TNetAlternance, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAlternanceTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAlternanceQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxAlternance, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TypeOrigineCreationAlternance NetTableTrvAlternanceOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                           TypeOrigineCreationAlternance AOrigine) {
  return static_cast<TypeOrigineCreationAlternance>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(AOrigine), cNbOriginesCreationAlternance, u"OrigineCreation"));
}

}  // namespace

void TNetAlternance::ConvertirDepuisNet(const TypeNetAlternance& ANet, TypeAlternance& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvAlternanceOrigine(this, AErreur, ANet.OrigineCreation);
}

void TNetAlternanceTrvAvant2000::ConvertirDepuisNet(const TypeNetAlternanceTrvAvant2000& ANet,
                                                    TypeAlternance& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvAlternanceOrigine(this, AErreur, ANet.OrigineCreation);
  // The code lies at an odd offset: it is read by value.
  AArticle.Code = LireNonAligne<TypeChaineCourte3>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                   offsetof(TypeNetAlternanceTrvAvant2000, Code))
                      .EnChaine();
}

void TNetAlternanceQELAvant1600::ConvertirDepuisNet(const TypeNetAlternanceQELAvant1600& ANet,
                                                    TypeAlternance& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = OrigineDeCode(AArticle.Code, AArticle.Numerateur);
}

TypeOrigineCreationAlternance TNetAlternanceQELAvant1600::OrigineDeCode(const Chaine& ACode, uint32_t ANumerateur) {
  static const char16_t* const kCodes[] = {u"",   u"H",   u"Q",   u"Q1",  u"Q2", u"T1", u"T2",
                                           u"T3", u"T12", u"T13", u"T23", u"S1", u"S2"};
  for (size_t i = 0; i < std::size(kCodes); ++i)
    if (AnsiSameText(ACode, kCodes[i])) return static_cast<TypeOrigineCreationAlternance>(OCA_Vide + i);
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    const Chaine numero = IntToStr(semaine);
    if ((ANumerateur == 0 && ACode == u"F" + numero) || (ANumerateur == 1 && ACode == numero)) return OCA_Expl_Hebdo;
  }
  return OCA_Utilisateur;
}

void TGestionnaireArticlesInitiauxAlternance::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiAlternance* table = base->XiAlternance();
  if (table == nullptr) return;
  const uint32_t semaines = base->ParametresAnnee() != nullptr ? base->ParametresAnnee()->GetNombreSemaines() : 0;
  const uint32_t quinzaines = (semaines + 1) / 2;
  struct TypeAlternancePredefinie {
    TypeOrigineCreationAlternance Origine;
    const TResourceString* Code;  // nil: the empty code
    uint32_t Numerateur;
    TypeChoixFrequencePlace ChoixFrequence;
    TypeDomaine Domaine;
  };
  const TypeAlternancePredefinie alternances[] = {
      {OCA_Vide, nullptr, 0, TypeChoixFrequencePlace{TypeFrequencePlace::H}, TypeDomaine{}},
      {OCA_Pre_H, &rsStockageCodeAlternanceH, semaines, TypeChoixFrequencePlace{TypeFrequencePlace::H},
       DomaineComplet},
      {OCA_Pre_Q, &rsStockageCodeAlternanceQ, quinzaines,
       TypeChoixFrequencePlace{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}, DomaineComplet},
      {OCA_Pre_Q1, &rsStockageCodeAlternanceQ1, quinzaines, TypeChoixFrequencePlace{TypeFrequencePlace::QZ1},
       DomaineComplet},
      {OCA_Pre_Q2, &rsStockageCodeAlternanceQ2, quinzaines, TypeChoixFrequencePlace{TypeFrequencePlace::QZ2},
       DomaineComplet}};
  for (const TypeAlternancePredefinie& alternance : alternances) {
    uint32_t numero = table->NumeroAlternanceDOrigine(alternance.Origine);
    if (numero == 0 && !AServeur) {
      try {
        const Chaine code = alternance.Code != nullptr ? LoadResString(*alternance.Code) : Chaine();
        IPtr<IServiceAlternance> service;
        ServiceTrv_Alternance::ServiceAlternance(base->Services(), service);
        service->Creer(alternance.Origine, code, alternance.Numerateur, alternance.ChoixFrequence,
                       alternance.Domaine, numero);
      } catch (...) {
        // A built-in alternation that cannot be made is recorded as absent;
        // the next ones are still handled.
        numero = 0;
      }
    }
    table->SetNumeroAlternancePredefinie(alternance.Origine, numero);
    ArticleInitialTraite(AServeur, numero);
  }
}

TNetXi* TInstanciateurAlternance::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  TNetXiClass classe = ClasseNetXi<TNetAlternance>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetAlternanceQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetAlternanceTrvAvant2000>();
  TNetXi* netXi = EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                              TXiAlternance::StaticClass(), u"ALTERNANCE",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiAlternance::StaticClass(),
                         new TGestionnaireArticlesInitiauxAlternance(ANetBase->GetBaseXi()));
  return netXi;
}
