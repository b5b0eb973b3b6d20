#include "storage/marks/NetTableTrv_Mention.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "services/interfaces/ServiceTrv_Mention.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_COPIES_STOCKEES(TypeNetMention, TypeMention);
MK_COPIES_STOCKEES_LECTURE(TypeNetMentionVLMAvantTarvik, TypeMention);
MK_COPIES_STOCKEES_LECTURE(TypeNetMentionVLMAvant11_0_0, TypeMention);

MK_DEFINIR_CLASSE(TNetMention, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMentionVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMentionVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxMention, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TNetMention::ConvertirDepuisNet(const TypeNetMention& ANet, TypeMention& AArticle, IPtr<IResultat>& AErreur,
                                     uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMention>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation),
                               OCMent_Expl_AvertissementDeConduite + 1, u"OrigineCreation"));
}

void TNetMentionVLMAvantTarvik::ConvertirDepuisNet(const TypeNetMentionVLMAvantTarvik& ANet, TypeMention& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte150>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                        offsetof(TypeNetMentionVLMAvantTarvik, Libelle))
                         .EnChaine();
  AArticle.OrigineCreation = TXiMention::OrigineCreationDeLibelle(AArticle.Libelle);
}

void TNetMentionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMentionVLMAvant11_0_0& ANet, TypeMention& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Libelle, sizeof(ANet.Libelle) - 1);
  AArticle.OrigineCreation = TXiMention::OrigineCreationDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxMention::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  // Only a new base gets them: a school that removed some keeps its choice.
  if (ANbArticles != 0) return;
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiMention* table = base->XiMention();
  if (table == nullptr) return;
  static const struct {
    TypeOrigineCreationMention Origine;
    const TResourceString* Libelle;
  } cMentions[] = {{OCMent_Expl_Felicitations, &rsMentionFelicitations},
                   {OCMent_Expl_Encouragements, &rsMentionEncouragements},
                   {OCMent_Expl_AvertissementDeTravail, &rsMentionAvertissementDeTravail},
                   {OCMent_Expl_AvertissementDeConduite, &rsMentionAvertissementDeConduite}};
  for (const auto& m : cMentions) {
    uint32_t numero = NumeroDeCle(table->FIndexOrigineCreation, {m.Origine});
    if (numero != 0) continue;
    const Chaine libelle = LoadResString(*m.Libelle);
    numero = NumeroDeCle(table->FIndexLibelle, {libelle});
    if (numero == 0) {
      try {
        IPtr<IServiceMention> service;
        ServiceTrv_Mention::ServiceMention(base->Services(), service);
        service->Creer(libelle, numero);
      } catch (...) {
        // A default-row manager never raises: the mention stays missing.
        numero = 0;
      }
    }
    if (numero == 0) continue;
    TypeMention mention;
    table->LireArticle(numero, mention);
    mention.OrigineCreation = m.Origine;
    table->Modifier(numero, &mention);
  }
}

TNetXi* TInstanciateurMention::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetMention>(),
                                           {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMentionVLMAvant11_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetMentionVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiMention::StaticClass(), u"MENTION", u".MET",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiMention::StaticClass(),
                         new TGestionnaireArticlesInitiauxMention(ANetBase->GetBaseXi()));
  return netXi;
}
