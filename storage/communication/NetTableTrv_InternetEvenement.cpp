#include "storage/communication/NetTableTrv_InternetEvenement.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetInternetEvenement, TypeInternetEvenement);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetEvenementAvant21_0_0, TypeInternetEvenement);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetEvenementVLMAvant11_0_0, TypeInternetEvenement);

namespace {

// Inspectors, staff members and teachers may write an event; an
// administrative author is nobody in particular.
TXiClientServeur_* NetTableTrvInternetEvenementAuteurs(TBaseXiTrv* ABase, TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case tGI_Inspecteur: return ABase->XiInspecteurPedagogique();
    case tGI_Personnel: return ABase->XiPersonnel();
    case tGI_Professeur: return ABase->XiProfesseur();
    default: return nullptr;
  }
}

// The fields of the formats from 20 on, which store every field up to
// ListePublics; no author, unlocked.
template <class TNet>
void NetTableTrvInternetEvenementCommun(TNetXiTrv* ANetXi, const TNet& ANet, TypeInternetEvenement& AArticle,
                                        IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.DateDeDebut = ANet.DateDeDebut;
  AArticle.DateDeFin = ANet.DateDeFin;
  AArticle.HeureDeDebut = ANet.HeureDeDebut;
  AArticle.HeureDeFin = ANet.HeureDeFin;
  AArticle.SansHoraire = ANet.SansHoraire;
  AArticle.Couleur = ANet.Couleur;
  AArticle.Publie = ANet.Publie;
  AArticle.Genre = static_cast<TypeGenreInternetEvenement>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.Genre, static_cast<uint8_t>(GIE_ConseilDeClasse) + 1, u"Genre"));
  AArticle.IdentQELSession = ANet.IdentQELSession;
  AArticle.ListePublics.FOctets[0] = ANet.ListePublics;
  AArticle.GenreIndividu = tGI_Administratif;
  AArticle.NumeroIndividu = 0;
  AArticle.Verrouille = false;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetInternetEvenement, TNetXiTrv, nullptr)

void TNetInternetEvenement::ConvertirDepuisNet(const TypeNetInternetEvenement& ANet, TypeInternetEvenement& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrvInternetEvenementCommun(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreIndividu = static_cast<TypeGenreIndividu>(ValeurEnumerationStockee(
      this, AErreur, ANet.GenreIndividu, static_cast<uint8_t>(tGI_ProfesseurHistorique) + 1, u"GenreIndividu"));
  if (AArticle.GenreIndividu == tGI_Administratif) {
    AArticle.NumeroIndividu = 0;
  } else if (TXiClientServeur_* auteurs = NetTableTrvInternetEvenementAuteurs(
                 InstanciateurNetXiTrv::BaseXiTrvDeTable(this), AArticle.GenreIndividu)) {
    AArticle.NumeroIndividu = IdentVersNumero(auteurs, ANet.IdentIndividu, true, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroIndividu = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
}

void TNetInternetEvenement::ConvertirVersNet(const TypeInternetEvenement& AArticle, TypeNetInternetEvenement& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.Genre = static_cast<uint8_t>(AArticle.Genre);
  ANet.ListePublics = AArticle.ListePublics.FOctets[0];
  ANet.GenreIndividu = static_cast<uint8_t>(AArticle.GenreIndividu);
  if (AArticle.GenreIndividu == tGI_Administratif) {
    ANet.IdentIndividu = 0;
  } else if (TXiClientServeur_* auteurs = NetTableTrvInternetEvenementAuteurs(
                 InstanciateurNetXiTrv::BaseXiTrvDeTable(this), AArticle.GenreIndividu)) {
    ANet.IdentIndividu = NumeroVersIdent(auteurs, AArticle.NumeroIndividu, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentIndividu = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
}

MK_DEFINIR_CLASSE(TNetInternetEvenementAvant21_0_0, TNetXiTrv, nullptr)

void TNetInternetEvenementAvant21_0_0::ConvertirDepuisNet(const TypeNetInternetEvenementAvant21_0_0& ANet,
                                                          TypeInternetEvenement& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  NetTableTrvInternetEvenementCommun(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

MK_DEFINIR_CLASSE(TNetInternetEvenementTrvAvant2000, TNetXiTrv, nullptr)

void TNetInternetEvenementTrvAvant2000::ConvertirDepuisNet(const TypeNetInternetEvenementTrvAvant2000& ANet,
                                                           TypeInternetEvenement& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  const TypeChaineCourte50 titre = ANet.Titre;
  const TypeChaineCourte255 commentaire = ANet.Commentaire;
  AArticle.Titre = titre.EnChaine();
  AArticle.Commentaire = commentaire.EnChaine();
  NetTableTrvInternetEvenementCommun(this, ANet, AArticle, AErreur);
}

MK_DEFINIR_CLASSE(TNetInternetEvenementVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetEvenementVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetEvenementVLMAvant11_0_0& ANet,
                                                             TypeInternetEvenement& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeChaineCourte255Ansi commentaire = ANet.Commentaire;
  CopierChampsDepuisNet(ANet, AArticle);
  // The title's length byte and characters end before the dates.
  AArticle.Titre = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Titre, 27);
  AArticle.Commentaire = commentaire.EnChaine();
  AArticle.Genre = GIE_Autres;
  AArticle.IdentQELSession = 0;
  // The grades product's events went to the parents only.
  AArticle.ListePublics = TypeListeInternetPublics{InternetPublic_Parent};
  AArticle.GenreIndividu = tGI_Administratif;
  AArticle.NumeroIndividu = 0;
  AArticle.Verrouille = false;
}

TNetXi* TInstanciateurInternetEvenement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetInternetEvenement>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetInternetEvenementVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetInternetEvenementTrvAvant2000>();
  else if (VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetInternetEvenementAvant21_0_0>();
  return Enregistrer(ANetBase, classe, TXiInternetEvenement::StaticClass(), u"INTERNETEVENEMENT", u".IEV",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
