#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"

#include "base/BaseXiTrv.h"
#include <vector>

#include "platform/TableauDynamique.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetTexteVlmAvant1200, TypeTexteVlmAvant1200);
MK_COPIES_STOCKEES_LECTURE(TypeNetTexteVLMAvant11_0_0, TypeTexteVlmAvant1200);

MK_DEFINIR_CLASSE(TXiTexteVlmAvant1200, TXiClientServeur<TypeTexteVlmAvant1200>, nullptr)
MK_DEFINIR_CLASSE(TNetTexteVlmAvant1200, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetTexteVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetTexteVlmAvant1200::TexteDIdent(TBaseXiTrv* ABaseXi, uint32_t AIdent, Chaine& ATexte, TXiClientServeur_*) {
  ATexte.clear();
  if (ABaseXi == nullptr || AIdent == 0) return;
  auto* textes = static_cast<TXiTexteVlmAvant1200*>(ABaseXi->GetTable(TXiTexteVlmAvant1200::StaticClass()));
  if (textes == nullptr) return;
  const uint32_t numero = textes->GetNumeroDIdent(AIdent);
  TypeTexteVlmAvant1200 texte;
  if (numero != 0 && textes->TryLireArticle(numero, texte)) ATexte = texte.Chaine;
}

void TNetTexteVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  FSuivants.clear();
  FContinuations.clear();
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
}

void TNetTexteVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetTexteVLMAvant11_0_0& ANet,
                                                 TypeTexteVlmAvant1200& AArticle, IPtr<IResultat>& AErreur,
                                                 uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  if (ANet.IdentSuivant != 0) {
    FSuivants[ANet.Ident] = ANet.IdentSuivant;
    FContinuations.insert(ANet.IdentSuivant);
  }
}

void TNetTexteVLMAvant11_0_0::ApresLecture(IPtr<IResultat>& AErreur) {
  auto* textes = static_cast<TXiTexteVlmAvant1200*>(GetXi());
  if (textes != nullptr && !FSuivants.empty()) {
    TDynArray<uint32_t> numeros;
    textes->GetNumerosArticles(numeros);
    std::vector<uint32_t> aSupprimer;
    for (uint32_t numero : numeros) {
      TypeTexteVlmAvant1200 texte;
      if (!textes->TryLireArticle(numero, texte) || FContinuations.count(texte.Ident) != 0) continue;
      Chaine suite;
      std::unordered_set<uint32_t> vus{texte.Ident};
      for (auto lien = FSuivants.find(texte.Ident); lien != FSuivants.end(); lien = FSuivants.find(lien->second)) {
        if (!vus.insert(lien->second).second) break;
        const uint32_t numeroSuite = textes->GetNumeroDIdent(lien->second);
        TypeTexteVlmAvant1200 morceau;
        if (numeroSuite == 0 || !textes->TryLireArticle(numeroSuite, morceau)) break;
        suite += morceau.Chaine;
        aSupprimer.push_back(numeroSuite);
      }
      if (suite.empty()) continue;
      texte.Chaine += suite;
      textes->Modifier(numero, texte);
    }
    for (uint32_t numero : aSupprimer)
      if (textes->ArticleExiste(numero)) textes->Supprimer(numero);
  }
  FSuivants.clear();
  FContinuations.clear();
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
}

TNetXi* TInstanciateurTexteVlmAvant1200::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetTexteVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetTexteVlmAvant1200>())});
  if (classe == nullptr) return nullptr;
  TableTemporaire(ANetBase, TXiTexteVlmAvant1200::StaticClass(),
                  []() -> TXiClientServeur_* { return new TXiTexteVlmAvant1200(); });
  return Enregistrer(ANetBase, classe, TXiTexteVlmAvant1200::StaticClass(), u"TEXTE", u".TLG",
                     VersionExistence(ANetBase, {}, {}, {}));
}
