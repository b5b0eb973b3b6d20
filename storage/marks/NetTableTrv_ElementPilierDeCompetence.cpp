#include "storage/marks/NetTableTrv_ElementPilierDeCompetence.h"

#include "base/BaseXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/structure/NetTableTrv_PilierDeCompetence.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"

MK_COPIES_STOCKEES(TypeNetElementPilierDeCompetence, TypeElementPilierDeCompetence);

MK_DEFINIR_CLASSE(TNetElementPilierDeCompetence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetElementPilierDeCompetenceQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetElementPilierDeCompetenceVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetElementPilierDeCompetenceVLMAvant12_0_0, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_ElementPilierPiliers(TBaseXi* ABaseXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi);
  return base != nullptr ? base->XiPilierDeCompetence() : nullptr;
}

TXiClientServeur_* NetTableTrv_ElementPilierPaliers(TBaseXi* ABaseXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi);
  return base != nullptr ? base->XiPalier() : nullptr;
}

// What the two grades forms below 12 share: the old pillar replaced by the
// new pillar and level, the label from the old texts table, DepuisXML set.
// An old pillar that the translator does not know (or a base read without
// it) leaves both idents 0, reported as missing required references.
void NetTableTrv_ElementPilierVLM(TNetXi* ANetXi, uint32_t AIdent, uint32_t AIdentPilierAncien, uint32_t AIdentLibelle,
                                  TypeElementPilierDeCompetence& AArticle, IPtr<IResultat>& AErreur) {
  TNouvelleClePilPal cle;
  if (auto* convertisseur = dynamic_cast<TConvertisseurPilier*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_PilierDeCompetence::cConvertisseurPiliers))) {
    if (!convertisseur->GetNouvelleCle(AIdentPilierAncien, cle)) cle = TNouvelleClePilPal{};
  }
  AArticle.Ident = AIdent;
  TNetTexteVlmAvant1200::TexteDIdent(dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi()), AIdentLibelle, AArticle.Libelle,
                                     ANetXi->GetXi());
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(NetTableTrv_ElementPilierPiliers(ANetXi->GetBaseXi()),
                                                      cle.IdentPilier, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroPalier = IdentVersNumero(NetTableTrv_ElementPilierPaliers(ANetXi->GetBaseXi()), cle.IdentPalier, true,
                                          0, false, AErreur, ANetXi->GetXi());
  AArticle.DepuisXML = true;
}

}  // namespace

void TNetElementPilierDeCompetence::ConvertirDepuisNet(const TypeNetElementPilierDeCompetence& ANet,
                                                       TypeElementPilierDeCompetence& AArticle,
                                                       IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPalier = IdentVersNumero(NetTableTrv_ElementPilierPaliers(GetBaseXi()), ANet.IdentPalier, true, 0,
                                          false, AErreur, GetXi());
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(NetTableTrv_ElementPilierPiliers(GetBaseXi()),
                                                      ANet.IdentPilierDeCompetence, true, 0, false, AErreur, GetXi());
}

void TNetElementPilierDeCompetence::ConvertirVersNet(const TypeElementPilierDeCompetence& AArticle,
                                                     TypeNetElementPilierDeCompetence& ANet, IPtr<IResultat>& AErreur,
                                                     uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPalier = NumeroVersIdent(NetTableTrv_ElementPilierPaliers(GetBaseXi()), AArticle.NumeroPalier, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentPilierDeCompetence = NumeroVersIdent(NetTableTrv_ElementPilierPiliers(GetBaseXi()),
                                                 AArticle.NumeroPilierDeCompetence, true, 0, false, AErreur, GetXi());
}

void TNetElementPilierDeCompetenceQELAvant20_0_0::ConvertirDepuisNet(
    const TypeNetElementPilierDeCompetenceQELAvant20_0_0& ANet, TypeElementPilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Ordre = ANet.Ordre;
  AArticle.CodeReference = ANet.CodeReference;
  AArticle.Libelle = ANet.Libelle;
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(NetTableTrv_ElementPilierPiliers(GetBaseXi()),
                                                      ANet.IdentPilierDeCompetence, true, 0, false, AErreur, GetXi());
  AArticle.DepuisXML = true;
}

void TNetElementPilierDeCompetenceVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetElementPilierDeCompetenceVLMAvant11_0_0& ANet, TypeElementPilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ordre = ANet.Ordre;
  // A length byte above 11 raises: the record is damaged.
  AArticle.CodeReference = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.CodeReference, 11);
  NetTableTrv_ElementPilierVLM(this, ANet.Ident, ANet.IdentPilierDeCompetence, ANet.IdentLibelle, AArticle, AErreur);
}

void TNetElementPilierDeCompetenceVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetElementPilierDeCompetenceVLMAvant12_0_0& ANet, TypeElementPilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.CodeReference = Type_ChaineCourte10::EnChaine(
      LireNonAligne<TypeChaineCourte10>(reinterpret_cast<const uint8_t*>(&ANet) +
                                        offsetof(TypeNetElementPilierDeCompetenceVLMAvant12_0_0, CodeReference)));
  NetTableTrv_ElementPilierVLM(this, ANet.Ident, ANet.IdentPilierDeCompetence, ANet.IdentLibelle, AArticle, AErreur);
  // These bases allowed two elements at one place: the later one moves down.
  int32_t ordre = ANet.Ordre;
  if (auto* table = dynamic_cast<TXiElementPilierDeCompetence*>(GetXi())) {
    while (table->NumeroElementDePilierPalierOrdre(AArticle.NumeroPilierDeCompetence, AArticle.NumeroPalier, ordre) !=
           0)
      --ordre;
  }
  AArticle.Ordre = ordre;
}

TNetXi* TInstanciateurElementPilierDeCompetence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetElementPilierDeCompetence>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetElementPilierDeCompetenceVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetElementPilierDeCompetenceVLMAvant12_0_0>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetElementPilierDeCompetenceQELAvant20_0_0>())});
  return Enregistrer(ANetBase, classe, TXiElementPilierDeCompetence::StaticClass(), u"ELEMENTPILIERDECOMPETENCE",
                     u".EPL", VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}
