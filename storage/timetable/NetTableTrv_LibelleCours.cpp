#include "storage/timetable/NetTableTrv_LibelleCours.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_LibelleCours.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_COPIES_STOCKEES(TypeNetLibelleCours, TypeLibelleCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetLibelleCoursQELAvantTarvik, TypeLibelleCours);

MK_DEFINIR_CLASSE(TNetLibelleCours, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLibelleCoursQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_LibelleCours {

TypeOrigineCreationLibelleCours OrigineCreationDeLibelle(const Chaine& ALibelle, uint8_t APays) {
  // The old timetable product named its standard kinds in the language of
  // its edition; these texts are data to recognise, never translated.
  static constexpr const char16_t* kItalie[] = {u"Attività generica", u"Laboratorio", u"Extracurriculare"};
  static constexpr const char16_t* kAllemand[] = {u"Allgemeinfächer", u"Angeleitete Arbeiten", u"Praktische Arbeiten"};
  static constexpr const char16_t* kAnglais[] = {u"General lesson", u"Tutorial works", u"Practical works"};
  static constexpr const char16_t* kDefaut[] = {u"Cours général", u"Travaux dirigés", u"Travaux pratiques"};
  const char16_t* const* textes = APays == 1 ? kItalie : APays == 5 ? kAllemand : APays == 6 ? kAnglais : kDefaut;
  static constexpr TypeOrigineCreationLibelleCours kOrigines[] = {OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP};
  for (int i = 0; i < 3; ++i)
    if (AnsiSameText(ALibelle, textes[i])) return kOrigines[i];
  return OCLC_Utilisateur;
}

TypeOrigineCreationLibelleCours OrigineCreationDeLibelle(const Chaine& ALibelle) {
  return OrigineCreationDeLibelle(ALibelle, static_cast<uint8_t>(GetPaysDistribution()));
}

}  // namespace NetTableTrv_LibelleCours

void TNetLibelleCours::ConvertirDepuisNet(const TypeNetLibelleCours& ANet, TypeLibelleCours& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationLibelleCours>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCLC_Pre_TP + 1, u"OrigineCreation"));
}

void TNetLibelleCoursQELAvantTarvik::ConvertirDepuisNet(const TypeNetLibelleCoursQELAvantTarvik& ANet,
                                                        TypeLibelleCours& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_LibelleCours::OrigineCreationDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxLibelleCours::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeLibelleCoursPredefini {
    TypeOrigineCreationLibelleCours Origine;
    const TResourceString* Libelle;
  };
  const TypeLibelleCoursPredefini predefinis[] = {{OCLC_Pre_General, &rsStockageLibelleCoursGeneral},
                                                  {OCLC_Pre_TD, &rsStockageLibelleCoursTD},
                                                  {OCLC_Pre_TP, &rsStockageLibelleCoursTP}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiLibelleCours* table = base->XiLibelleCours();
  if (table == nullptr) return;
  for (const TypeLibelleCoursPredefini& predefini : predefinis) {
    TypeLibelleCours cle{};
    cle.OrigineCreation = predefini.Origine;
    cle.Libelle = LoadResString(*predefini.Libelle);
    uint32_t numero = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
    if (numero == 0) {
      numero = table->FIndexLibelle->NumeroPremierEgal(cle, 1);
      // In the server's copy the rows are the server's: nothing is created
      // nor adopted.
      if (!AServeur) {
        try {
          if (numero == 0) {
            IPtr<IServiceLibelleCours> service;
            ServiceTrv_LibelleCours::ServiceLibelleCours(base->Services(), service);
            service->Creer(cle.Libelle, numero);
          }
          if (numero != 0) {
            TypeLibelleCours article;
            table->LireArticle(numero, article);
            article.OrigineCreation = predefini.Origine;
            table->Modifier(numero, article);
          }
        } catch (...) {
          // A built-in kind that cannot be made or adopted is left out; the
          // others are still handled.
        }
      }
    }
    ArticleInitialTraite(AServeur, numero);
  }
}

TNetXi* TInstanciateurLibelleCours::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetLibelleCours>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetLibelleCoursQELAvantTarvik>())});
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiLibelleCours::StaticClass(),
                                  u"LIBELLECOURS", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiLibelleCours::StaticClass(),
                         new TGestionnaireArticlesInitiauxLibelleCours(ANetBase->GetBaseXi()));
  return netXi;
}
