#include "storage/school-life/NetTableTrv_ActeurDossier.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_ActeurDossier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetActeurDossier, TypeActeurDossier);
MK_COPIES_STOCKEES_LECTURE(TypeNetActeurDossierVLMAvant12_0_0, TypeActeurDossier);
MK_COPIES_STOCKEES_LECTURE(TypeNetActeurDossierVLMAvant11_0_0, TypeActeurDossier);

MK_DEFINIR_CLASSE(TNetActeurDossier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetActeurDossierVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetActeurDossierVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxActeurDossier, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_ActeurDossier {

TypeOrigineCreationActeurDossier OrigineCreationDeNom(const Chaine& ANom) {
  // Old bases knew the built-in actors by their French names only.
  const Chaine nom = Trim(ANom);
  if (AnsiSameText(nom, rsStockageActeurDossierEleve.Defaut)) return OCAD_Expl_LEleve;
  if (AnsiSameText(nom, rsStockageActeurDossierProfesseur.Defaut)) return OCAD_Expl_UnProfesseur;
  if (AnsiSameText(nom, rsStockageActeurDossierAutreEleve.Defaut)) return OCAD_Expl_UnAutreEleve;
  return OCAD_Utilisateur;
}

}  // namespace NetTableTrv_ActeurDossier

void TNetActeurDossier::ConvertirDepuisNet(const TypeNetActeurDossier& ANet, TypeActeurDossier& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationActeurDossier>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation & 0xFF),
                               OCAD_Expl_UnAutreEleve + 1, u"OrigineCreation"));
}

void TNetActeurDossier::ConvertirVersNet(const TypeActeurDossier& AArticle, TypeNetActeurDossier& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint32_t>(AArticle.OrigineCreation);
}

void TNetActeurDossierVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetActeurDossierVLMAvant12_0_0& ANet,
                                                         TypeActeurDossier& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = LireNonAligne<TypeChaineCourte40>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                   offsetof(TypeNetActeurDossierVLMAvant12_0_0, Nom))
                     .EnChaine();
  AArticle.OrigineCreation = NetTableTrv_ActeurDossier::OrigineCreationDeNom(AArticle.Nom);
}

void TNetActeurDossierVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetActeurDossierVLMAvant11_0_0& ANet,
                                                         TypeActeurDossier& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_ActeurDossier::OrigineCreationDeNom(AArticle.Nom);
}

void TGestionnaireArticlesInitiauxActeurDossier::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  struct TypeActeurParDefaut {
    TypeOrigineCreationActeurDossier Origine;
    const TResourceString* Nom;
  };
  const TypeActeurParDefaut acteurs[] = {{OCAD_Expl_LEleve, &rsStockageActeurDossierEleve},
                                         {OCAD_Expl_UnProfesseur, &rsStockageActeurDossierProfesseur},
                                         {OCAD_Expl_UnAutreEleve, &rsStockageActeurDossierAutreEleve}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiActeurDossier* table = base->XiActeurDossier();
  if (table == nullptr) return;
  for (const TypeActeurParDefaut& acteur : acteurs) {
    const Chaine nom = LoadResString(*acteur.Nom);
    TypeActeurDossier modele{};
    modele.OrigineCreation = acteur.Origine;
    modele.Nom = nom;
    TypeArticleInitial article;
    article.ChercherParGenre = [table, &acteur]() {
      return NumeroDeCle(table->FIndexOrigineCreation, {acteur.Origine});
    };
    article.ChercherParLibelle = [table, &nom]() { return NumeroDeCle(table->FIndexNom, {nom}); };
    article.DonnerGenre = [base, &modele](uint32_t ANumero) {
      IPtr<IServiceActeurDossier> service;
      ServiceTrv_ActeurDossier::ServiceActeurDossier(base->Services(), service);
      service->Modifier(ANumero, modele);
    };
    article.Creer = [base, &modele]() {
      IPtr<IServiceActeurDossier> service;
      ServiceTrv_ActeurDossier::ServiceActeurDossier(base->Services(), service);
      uint32_t numero = 0;
      service->Creer(modele, numero);
      return numero;
    };
    TrouverOuCreerArticle(false, article);
  }
}

TNetXi* TInstanciateurActeurDossier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetActeurDossier>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetActeurDossierVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetActeurDossierVLMAvant12_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiActeurDossier::StaticClass(), u"ACTEURDOSSIER", u".ADO",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiActeurDossier::StaticClass(),
                         new TGestionnaireArticlesInitiauxActeurDossier(ANetBase->GetBaseXi()));
  return netXi;
}
