#include "storage/forecast/NetTableTrv_RelationMatiereEleve.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_COPIES_STOCKEES(TypeNetRelationMatiereEleve, TypeRelationMatiereEleve);

MK_DEFINIR_CLASSE(TNetRelationMatiereEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationMatiereEleveVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationMatiereEleveVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The pupils' table of the grades product below 20 kept the pupils of past
// years; their reader records where each old pupil went under this name.
constexpr char16_t cNetTableTrvRelationMatiereEleveSeparation[] = u"SeparationEleveHistoriqueVLM";

// What both old forms share: the old year kind and the two references,
// then the pupils' history rule.
void NetTableTrvRelationMatiereEleveDepuisAncien(TNetXiTrv* ANetXi, uint32_t AIdent, uint8_t AGenreAnnee,
                                                 uint32_t AIdentMatiere, uint32_t AIdentEleve, uint32_t AOrdre,
                                                 TypeRelationMatiereEleve& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  if (ANetXi->GetXi() != nullptr) ANetXi->GetXi()->InitialiserArticle(&AArticle);
  AArticle.Ident = AIdent;
  AArticle.Ordre = AOrdre;
  AArticle.GenreAnnee =
      AGenreAnnee == static_cast<uint8_t>(TypeGenreAnneeJVAvantTarvik::IA_Precedente) ? IA_Precedente : IA_EnCours;
  AArticle.NumeroMatiere = IdentVersNumero(base->XiMatiere(), AIdentMatiere, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdentEleve, true, 0, false, AErreur, ANetXi->GetXi());
  if (AArticle.NumeroEleve == 0) NetTableTrv_RelationMatiereEleve::RegleHistoriqueEleve(ANetXi, AIdentEleve, AErreur);
}

}  // namespace

namespace NetTableTrv_RelationMatiereEleve {

bool RegleHistoriqueEleve(TNetXi* ANetXi, uint32_t AIdentEleve, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurRessourceHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, cNetTableTrvRelationMatiereEleveSeparation));
  if (separation != nullptr && separation->TranslaterHistorique(AIdentEleve).Historique) {
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return false;
  }
  return true;
}

}  // namespace NetTableTrv_RelationMatiereEleve

void TNetRelationMatiereEleve::ConvertirDepuisNet(const TypeNetRelationMatiereEleve& ANet,
                                                  TypeRelationMatiereEleve& AArticle, IPtr<IResultat>& AErreur,
                                                  uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreAnnee = static_cast<TypeGenreAnnee>(ValeurEnumerationStockee(this, AErreur, ANet.GenreAnnee, 2,
                                                                             u"GenreAnnee"));
  AArticle.ModaliteDElection = static_cast<TypeModaliteDElection>(
      ValeurEnumerationStockee(this, AErreur, ANet.ModaliteDElection, 6, u"ModaliteDElection"));
  AArticle.NumeroMatiere = IdentVersNumero(base->XiMatiere(), ANet.IdentMatiere, true, 0, false, AErreur, GetXi());
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, GetXi());
}

void TNetRelationMatiereEleve::ConvertirVersNet(const TypeRelationMatiereEleve& AArticle,
                                                TypeNetRelationMatiereEleve& ANet, IPtr<IResultat>& AErreur,
                                                uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreAnnee = static_cast<uint8_t>(AArticle.GenreAnnee);
  ANet.ModaliteDElection = static_cast<uint8_t>(AArticle.ModaliteDElection);
  ANet.IdentMatiere = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
}

void TNetRelationMatiereEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetRelationMatiereEleveVLMAvantTarvik& ANet,
                                                                TypeRelationMatiereEleve& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationMatiereEleveDepuisAncien(this, ANet.Ident, ANet.GenreAnnee, ANet.IdentMatiere, ANet.IdentEleve,
                                              ANet.Ordre, AArticle, AErreur);
}

void TNetRelationMatiereEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationMatiereEleveVLMAvant11_0_0& ANet,
                                                                TypeRelationMatiereEleve& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationMatiereEleveDepuisAncien(this, ANet.Ident, ANet.GenreAnnee, ANet.IdentMatiere, ANet.IdentEleve,
                                              ANet.Ordre, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationMatiereEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationMatiereEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationMatiereEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationMatiereEleveVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiRelationMatiereEleve::StaticClass(), u"RELATIONMATIEREELEVE", u".RME",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
