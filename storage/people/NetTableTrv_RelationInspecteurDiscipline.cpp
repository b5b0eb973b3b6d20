#include "storage/people/NetTableTrv_RelationInspecteurDiscipline.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"

MK_COPIES_STOCKEES(TypeNetRelationInspecteurDiscipline, TypeRelationInspecteurDiscipline);

MK_DEFINIR_CLASSE(TNetRelationInspecteurDiscipline, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationInspecteurDisciplineVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationAgentDisciplineVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationInspecteurDiscipline {

// The inspector that the old staff member of this ident became (0 when
// none): the translator is filled while the old staff table is read.
constexpr char16_t cAgentEnInspecteur[] = u"AgentVlmEnInspecteurPedagogique";

// Every format reads the same way once the inspector's ident is known.
void Lire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentInspecteur, uint32_t AIdentDiscipline,
          TypeRelationInspecteurDiscipline& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroInspecteur =
      IdentVersNumero(base->XiInspecteurPedagogique(), AIdentInspecteur, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroDiscipline =
      IdentVersNumero(base->XiDiscipline(), AIdentDiscipline, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationInspecteurDiscipline

void TNetRelationInspecteurDiscipline::ConvertirDepuisNet(const TypeNetRelationInspecteurDiscipline& ANet,
                                                          TypeRelationInspecteurDiscipline& AArticle,
                                                          IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationInspecteurDiscipline::Lire(this, ANet.Ident, ANet.IdentInspecteur, ANet.IdentDiscipline, AArticle,
                                                 AErreur);
}

void TNetRelationInspecteurDiscipline::ConvertirVersNet(const TypeRelationInspecteurDiscipline& AArticle,
                                                        TypeNetRelationInspecteurDiscipline& ANet,
                                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentInspecteur =
      NumeroVersIdent(base->XiInspecteurPedagogique(), AArticle.NumeroInspecteur, true, 0, false, AErreur, GetXi());
  ANet.IdentDiscipline =
      NumeroVersIdent(base->XiDiscipline(), AArticle.NumeroDiscipline, true, 0, false, AErreur, GetXi());
}

void TNetRelationInspecteurDisciplineVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetRelationInspecteurDisciplineVLMAvant12_0_0& ANet, TypeRelationInspecteurDiscipline& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_RelationInspecteurDiscipline;
  Lire(this, ANet.Ident, ConvertisseursNetXiTrv::Translater(this, cAgentEnInspecteur, ANet.IdentInspecteur),
       ANet.IdentDiscipline, AArticle, AErreur);
}

void TNetRelationAgentDisciplineVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationAgentDisciplineVLMAvant11_0_0& ANet, TypeRelationInspecteurDiscipline& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_RelationInspecteurDiscipline;
  Lire(this, ANet.Ident, ConvertisseursNetXiTrv::Translater(this, cAgentEnInspecteur, ANet.IdentAgent),
       ANet.IdentDiscipline, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationInspecteurDiscipline::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationInspecteurDiscipline>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationAgentDisciplineVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationInspecteurDisciplineVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationInspecteurDiscipline::StaticClass(), u"RELATIONINSPECTEURDISCIPLINE",
                     u".RAD", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
