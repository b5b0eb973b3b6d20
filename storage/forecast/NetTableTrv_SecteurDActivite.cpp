#include "storage/forecast/NetTableTrv_SecteurDActivite.h"

#include "base/BaseXiTrv.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_SecteurDActivite.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetSecteurDActivite, TypeSecteurDActivite);

namespace {

bool NetTableTrvSecteurDActiviteSuppression(uint8_t AGenre) {
  return NetCommandeDeGenre(AGenre) == TypeNetCommande::S;
}

void NetTableTrvSecteurDActiviteAncien(uint32_t AIdent, const Chaine& ALibelle, TypeSecteurDActivite& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = TXiSecteurDActivite::OrigineCreationDeLibelle(ALibelle);
}

}  // namespace

MK_DEFINIR_CLASSE(TNetSecteurDActivite, TNetXiTrv, nullptr)

void TNetSecteurDActivite::ConvertirDepuisNet(const TypeNetSecteurDActivite& ANet, TypeSecteurDActivite& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvSecteurDActiviteSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationSecteurDActivite>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, static_cast<uint8_t>(OCSDA_Expl_EnsTechTertiaire) + 1, u"OrigineCreation"));
  // The order travels with the row rather than being lost at each save.
}

void TNetSecteurDActivite::ConvertirVersNet(const TypeSecteurDActivite& AArticle, TypeNetSecteurDActivite& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvSecteurDActiviteSuppression(AGenre)) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
}

MK_DEFINIR_CLASSE(TNetSecteurDActiviteVlmAvantTarvik, TNetXiTrv, nullptr)

void TNetSecteurDActiviteVlmAvantTarvik::ConvertirDepuisNet(const TypeNetSecteurDActiviteVlmAvantTarvik& ANet,
                                                            TypeSecteurDActivite& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvSecteurDActiviteSuppression(AGenre)) return;
  const TypeChaineCourte30 libelle = ANet.Libelle;
  NetTableTrvSecteurDActiviteAncien(ANet.Ident, libelle.EnChaine(), AArticle);
}

MK_DEFINIR_CLASSE(TNetSecteurDActiviteVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSecteurDActiviteVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSecteurDActiviteVLMAvant11_0_0& ANet,
                                                            TypeSecteurDActivite& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvSecteurDActiviteSuppression(AGenre)) return;
  const TypeChaineCourte31Ansi libelle = ANet.Libelle;
  NetTableTrvSecteurDActiviteAncien(ANet.Ident, libelle.EnChaine(), AArticle);
}

MK_DEFINIR_CLASSE(TNetSecteurDActiviteTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSecteurDActiviteTessarinVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetSecteurDActiviteTessarinVLMAvant11_0_0& ANet, TypeSecteurDActivite& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvSecteurDActiviteSuppression(AGenre)) return;
  const TypeChaineCourte31Ansi libelle = ANet.Libelle;
  NetTableTrvSecteurDActiviteAncien(ANet.Ident, libelle.EnChaine(), AArticle);
  AArticle.Ordre = ANet.Ordre;
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxSecteurDActivite, TGestionnaireArticlesInitiauxTarvik, nullptr)

uint32_t TGestionnaireArticlesInitiauxSecteurDActivite::AssurerSecteurDActivite(const Chaine& ALibelle) {
  TXiSecteurDActivite* table = GetBaseXiTrv()->XiSecteurDActivite();
  if (table == nullptr) return 0;
  TypeSecteurDActivite cle{};
  cle.Libelle = ALibelle;
  uint32_t numero = table->FIndexLibelle->NumeroPremierEgal(cle, 1);
  if (numero != 0) return numero;
  try {
    IPtr<IServiceSecteurDActivite> service;
    ServiceTrv_SecteurDActivite::ServiceSecteurDActivite(GetBaseXiTrv()->Services(), service);
    service->Creer(ALibelle, numero);
  } catch (...) {
    // A manager never raises: the sector stays absent.
    numero = 0;
  }
  return numero;
}

void TGestionnaireArticlesInitiauxSecteurDActivite::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  for (const TResourceString* libelle : {&rsStockageEnsAgricole, &rsStockageEnsGeneral, &rsStockageEnsTechHotelier,
                                         &rsStockageEnsTechIndustriel, &rsStockageEnsTechTertiaire})
    AssurerSecteurDActivite(LoadResString(*libelle));
}

TNetXi* TInstanciateurSecteurDActivite::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetSecteurDActivite>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSecteurDActiviteTessarinVLMAvant11_0_0>(),
                    TypeConditionTessarin::Tessarin),
       FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSecteurDActiviteVLMAvant11_0_0>()),
       FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSecteurDActiviteVlmAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiSecteurDActivite::StaticClass(), u"SECTEURDACTIVITE", u".SAC",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiSecteurDActivite::StaticClass(),
                         new TGestionnaireArticlesInitiauxSecteurDActivite(ANetBase->GetBaseXi()));
  return netXi;
}
