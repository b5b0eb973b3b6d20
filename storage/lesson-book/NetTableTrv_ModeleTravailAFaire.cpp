#include "storage/lesson-book/NetTableTrv_ModeleTravailAFaire.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetModeleTravailAFaire, TypeModeleTravailAFaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetModeleTravailAFaireVLMAvantTarvik, TypeModeleTravailAFaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetModeleTravailAFaireVLMAvant11_0_0, TypeModeleTravailAFaire);

MK_DEFINIR_CLASSE(TNetModeleTravailAFaire, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModeleTravailAFaireVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModeleTravailAFaireVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxModeleTravailAFaire, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TXiClientServeur_* NetTableTrvModeleTravailAFaireProfesseurs(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  return base != nullptr ? base->XiProfesseur() : nullptr;
}

TypeGenreTravailAFaire NetTableTrvModeleTravailAFaireGenre(TNetXi* ANetXi, uint8_t AValeur, IPtr<IResultat>& AErreur) {
  return static_cast<TypeGenreTravailAFaire>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, G2_AFaire + 1, u"GenreTAF"));
}

}  // namespace

void TNetModeleTravailAFaire::ConvertirDepuisNet(const TypeNetModeleTravailAFaire& ANet,
                                                 TypeModeleTravailAFaire& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationModeleTravailAFaire>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCMTAF_Pre_Redaction + 1, u"OrigineCreation"));
  AArticle.NumeroProfesseur = IdentVersNumero(NetTableTrvModeleTravailAFaireProfesseurs(this), ANet.IdentProfesseur,
                                              false, 0, false, AErreur, GetXi());
  AArticle.GenreTAF = NetTableTrvModeleTravailAFaireGenre(this, static_cast<uint8_t>(ANet.GenreTAF), AErreur);
}

void TNetModeleTravailAFaire::ConvertirVersNet(const TypeModeleTravailAFaire& AArticle,
                                               TypeNetModeleTravailAFaire& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                               uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfesseur = NumeroVersIdent(NetTableTrvModeleTravailAFaireProfesseurs(this), AArticle.NumeroProfesseur,
                                         false, 0, false, AErreur, GetXi());
}

void TNetModeleTravailAFaireVLMAvantTarvik::ConvertirDepuisNet(const TypeNetModeleTravailAFaireVLMAvantTarvik& ANet,
                                                               TypeModeleTravailAFaire& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroProfesseur = IdentVersNumero(NetTableTrvModeleTravailAFaireProfesseurs(this), ANet.IdentProfesseur,
                                              false, 0, false, AErreur, GetXi());
  AArticle.OrigineCreation = TXiModeleTravailAFaire::OrigineCreationDeLibelle(AArticle.Libelle);
  AArticle.GenreTAF = NetTableTrvModeleTravailAFaireGenre(this, static_cast<uint8_t>(ANet.GenreTAF), AErreur);
}

void TNetModeleTravailAFaireVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetModeleTravailAFaireVLMAvant11_0_0& ANet,
                                                               TypeModeleTravailAFaire& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroProfesseur = IdentVersNumero(NetTableTrvModeleTravailAFaireProfesseurs(this), ANet.IdentProfesseur,
                                              false, 0, false, AErreur, GetXi());
  AArticle.OrigineCreation = TXiModeleTravailAFaire::OrigineCreationDeLibelle(AArticle.Libelle);
  AArticle.GenreTAF = NetTableTrvModeleTravailAFaireGenre(this, static_cast<uint8_t>(ANet.GenreTAF), AErreur);
}

void TGestionnaireArticlesInitiauxModeleTravailAFaire::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeModelePredefini {
    const TResourceString* Libelle;
    TypeOrigineCreationModeleTravailAFaire Origine;
    TypeGenreTravailAFaire Genre;
  };
  const TypeModelePredefini predefinis[] = {{&rsStockageModeleLeconDuJour, OCMTAF_Pre_LeconDuJour, G1_AApprendre},
                                            {&rsStockageModeleRevisions, OCMTAF_Pre_Revision, G1_AApprendre},
                                            {&rsStockageModeleChapitre, OCMTAF_Pre_Chapitre, G1_AApprendre},
                                            {&rsStockageModeleExercices, OCMTAF_Pre_Exercices, G2_AFaire},
                                            {&rsStockageModeleRedaction, OCMTAF_Pre_Redaction, G2_AFaire}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiModeleTravailAFaire* table = base->XiModeleTravailAFaire();
  if (table == nullptr) return;
  for (const TypeModelePredefini& predefini : predefinis) {
    TypeModeleTravailAFaire cle{};
    cle.OrigineCreation = predefini.Origine;
    cle.NumeroProfesseur = 0;
    cle.Libelle = LoadResString(*predefini.Libelle);
    uint32_t numero = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
    if (numero == 0) {
      numero = table->FIndexProfesseurLibelle->NumeroPremierEgal(cle, 2);
      // In the server's copy the rows are the server's: only looked up.
      if (!AServeur) {
        try {
          if (numero == 0) {
            IPtr<IServiceModeleTravailAFaire> service;
            ServiceTrv_ModeleTravailAFaire::ServiceModeleTravailAFaire(base->Services(), service);
            service->Creer(0, cle.Libelle, predefini.Genre, numero);
          }
          if (numero != 0) {
            // Built-in templates refuse the service's changes: the origin is
            // given in the table itself.
            TypeModeleTravailAFaire article;
            table->LireArticle(numero, article);
            article.OrigineCreation = predefini.Origine;
            table->ModifierArticle(numero, article);
          }
        } catch (...) {
          // A built-in template that cannot be made or adopted is left out;
          // the others are still handled.
        }
      }
    }
    ArticleInitialTraite(AServeur, numero);
  }
}

TNetXi* TInstanciateurModeleTravailAFaire::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetModeleTravailAFaire>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetModeleTravailAFaireVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetModeleTravailAFaireVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiModeleTravailAFaire::StaticClass(), u"MODELETRAVAILAFAIRE", u".MTF",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiModeleTravailAFaire::StaticClass(),
                         new TGestionnaireArticlesInitiauxModeleTravailAFaire(ANetBase->GetBaseXi()));
  return netXi;
}
