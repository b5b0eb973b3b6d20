#include "storage/school-life/NetTableTrv_Dossier.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/Type_ChaineCourte255.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

MK_COPIES_STOCKEES(TypeNetDossier, TypeDossier);

MK_DEFINIR_CLASSE(TNetDossier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDossierVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDossierVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDossierVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_Dossier {

constexpr uint8_t cDossierNbCategories = static_cast<uint8_t>(CD_Aucun) + 1;

// The fields every stored format holds, the staff member given by ident in
// the current staff table; the teacher is left as it is.
template <class TStocke>
void DossierLire(TNetXiTrv* ANetXi, const TStocke& ANet, uint32_t AIdentPersonnel, const Chaine& ACommentaire,
                 uint8_t AGenre, TypeDossier& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* table = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.GenreCategorieDossier = static_cast<TypeGenreCategorieDossier>(ValeurEnumerationStockee(
      ANetXi, AErreur, ANet.GenreCategorieDossier, cDossierNbCategories, u"GenreCategorieDossier"));
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, table);
  AArticle.NumeroObjetDossier =
      IdentVersNumero(base->XiObjetDossier(), ANet.IdentObjetDossier, true, 0, false, AErreur, table);
  AArticle.NumeroPersonnel = IdentVersNumero(base->XiPersonnel(), AIdentPersonnel, false, 0, false, AErreur, table);
  AArticle.NumeroLieuDossier =
      IdentVersNumero(base->XiLieuDossier(), ANet.IdentLieuDossier, false, 0, false, AErreur, table);
  AArticle.NumeroVictime = IdentVersNumero(base->XiActeurDossier(), ANet.IdentVictime, false, 0, false, AErreur, table);
  AArticle.NumeroTemoin = IdentVersNumero(base->XiActeurDossier(), ANet.IdentTemoin, false, 0, false, AErreur, table);
  AArticle.DateDossier = ANet.DateDossier;
  AArticle.Commentaire = ACommentaire;
  AArticle.Deploye = ANet.Deploye;
  AArticle.PublicationWeb = ANet.PublicationWeb;
  // A file arriving as a new row is part of the extraction.
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

// The old formats knew no teacher. A file left without a pupil drops the
// errors gathered so far; when its stored pupil went to the pupils' history,
// the file is noted among the dropped ones (its elements follow it) and its
// reading abandoned silently.
void DossierAncienFinir(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentEleve, TypeDossier& AArticle,
                        IPtr<IResultat>& AErreur) {
  AArticle.NumeroProfesseur = 0;
  if (AArticle.NumeroEleve != 0) return;
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"SeparationEleveHistoriqueVLM"));
  if (separation == nullptr || !separation->TranslaterHistorique(AIdentEleve).Historique) return;
  separation->AjouterDossierSupprime(AIdent);
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

// The staff member of the old agent AIdentAgent (0 when it has none).
uint32_t DossierPersonnelDAgent(TNetXiTrv* ANetXi, uint32_t AIdentAgent) {
  return ConvertisseursNetXiTrv::Translater(ANetXi, u"AgentVlmEnPersonnel", AIdentAgent);
}

}  // namespace NetTableTrv_Dossier

void TNetDossier::ConvertirDepuisNet(const TypeNetDossier& ANet, TypeDossier& AArticle, IPtr<IResultat>& AErreur,
                                     uint8_t AGenre) {
  AErreur.reset();
  NetTableTrv_Dossier::DossierLire(this, ANet, ANet.IdentPersonnel, ANet.Commentaire, AGenre, AArticle, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv())->XiProfesseur(),
                                              ANet.IdentProfesseur, false, 0, false, AErreur, GetXi());
}

void TNetDossier::ConvertirVersNet(const TypeDossier& AArticle, TypeNetDossier& ANet, IPtr<IResultat>& AErreur,
                                   uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  TXiClientServeur_* table = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreCategorieDossier = static_cast<uint8_t>(AArticle.GenreCategorieDossier);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, table);
  ANet.IdentObjetDossier =
      NumeroVersIdent(base->XiObjetDossier(), AArticle.NumeroObjetDossier, true, 0, false, AErreur, table);
  ANet.IdentPersonnel = NumeroVersIdent(base->XiPersonnel(), AArticle.NumeroPersonnel, false, 0, false, AErreur, table);
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, false, 0, false, AErreur, table);
  ANet.IdentLieuDossier =
      NumeroVersIdent(base->XiLieuDossier(), AArticle.NumeroLieuDossier, false, 0, false, AErreur, table);
  ANet.IdentVictime = NumeroVersIdent(base->XiActeurDossier(), AArticle.NumeroVictime, false, 0, false, AErreur, table);
  ANet.IdentTemoin = NumeroVersIdent(base->XiActeurDossier(), AArticle.NumeroTemoin, false, 0, false, AErreur, table);
}

void TNetDossierVLMAvantTarvik::ConvertirDepuisNet(const TypeNetDossierVLMAvantTarvik& ANet, TypeDossier& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t AGenre) {
  using namespace NetTableTrv_Dossier;
  AErreur.reset();
  const TypeChaineCourte255 commentaire = ANet.Commentaire;
  DossierLire(this, ANet, ANet.IdentPersonnel, Type_ChaineCourte255::EnChaine(commentaire), AGenre, AArticle, AErreur);
  DossierAncienFinir(this, ANet.Ident, ANet.IdentEleve, AArticle, AErreur);
}

void TNetDossierVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetDossierVLMAvant12_0_0& ANet, TypeDossier& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t AGenre) {
  using namespace NetTableTrv_Dossier;
  AErreur.reset();
  const TypeChaineCourte255 commentaire = ANet.Commentaire;
  DossierLire(this, ANet, DossierPersonnelDAgent(this, ANet.IdentAgent), Type_ChaineCourte255::EnChaine(commentaire),
              AGenre, AArticle, AErreur);
  DossierAncienFinir(this, ANet.Ident, ANet.IdentEleve, AArticle, AErreur);
}

void TNetDossierVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetDossierVLMAvant11_0_0& ANet, TypeDossier& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t AGenre) {
  using namespace NetTableTrv_Dossier;
  AErreur.reset();
  const TypeChaineCourte255Ansi commentaire = ANet.Commentaire;
  DossierLire(this, ANet, DossierPersonnelDAgent(this, ANet.IdentAgent), Type_ChaineCourte255::EnChaine(commentaire),
              AGenre, AArticle, AErreur);
  DossierAncienFinir(this, ANet.Ident, ANet.IdentEleve, AArticle, AErreur);
}

TNetXi* TInstanciateurDossier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetDossier>(),
                                           {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDossierVLMAvant11_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetDossierVLMAvant12_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetDossierVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiDossier::StaticClass(), u"DOSSIER", u".DOS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
