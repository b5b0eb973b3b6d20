#include "storage/communication/NetTableTrv_InternetInfosDiverses.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetInternetInfosDiverses, TypeInternetInfosDiverses);

namespace {

// Only staff members and teachers have a table an author can be found in;
// an administrative author is nobody in particular.
TXiClientServeur_* NetTableTrvInternetInfosDiversesAuteurs(TBaseXiTrv* ABase, TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case tGI_Personnel: return ABase->XiPersonnel();
    case tGI_Professeur: return ABase->XiProfesseur();
    default: return nullptr;
  }
}

// What every format shares: the category (required), the list (optional),
// the kind of answer, and an administrative author.
void NetTableTrvInternetInfosDiversesCommun(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentCategorie,
                                            uint32_t AIdentEnumere, uint8_t AGenreReponse,
                                            TypeInternetInfosDiverses& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = AIdent;
  AArticle.NumeroCategorie =
      IdentVersNumero(base->XiInternetCategorie(), AIdentCategorie, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEnumere =
      IdentVersNumero(base->XiInternetEnumere(), AIdentEnumere, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.GenreReponse = static_cast<TypeGenreReponseInternetInfosDiverses>(ValeurEnumerationStockee(
      ANetXi, AErreur, AGenreReponse, static_cast<uint8_t>(TypeGenreReponseInternetInfosDiverses::Enumere) + 1,
      u"GenreReponse"));
  AArticle.GenreIndividu = tGI_Administratif;
  AArticle.NumeroIndividu = 0;
}

// The grades product's old formats once their texts are read.
template <class TNet>
void NetTableTrvInternetInfosDiversesVLM(TNetXiTrv* ANetXi, const TNet& ANet, TypeInternetInfosDiverses& AArticle,
                                         IPtr<IResultat>& AErreur) {
  NetTableTrvInternetInfosDiversesCommun(ANetXi, ANet.Ident, ANet.IdentCategorie, ANet.IdentEnumere, ANet.GenreReponse,
                                         AArticle, AErreur);
  AArticle.DateCreation = ANet.DateCreation;
  AArticle.DateDePublicationDebut = ANet.DateDePublicationDebut;
  AArticle.DateDePublicationFin = ANet.DateDePublicationFin;
  AArticle.InfoPubliee = ANet.InfoPubliee;
  AArticle.TailleReponse = ANet.TailleReponse;
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi), ANet.IdentTexteQuestion,
                                     AArticle.TexteQuestion, ANetXi->GetXi());
}

}  // namespace

MK_DEFINIR_CLASSE(TNetInternetInfosDiverses, TNetXiTrv, nullptr)

void TNetInternetInfosDiverses::ConvertirDepuisNet(const TypeNetInternetInfosDiverses& ANet,
                                                   TypeInternetInfosDiverses& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrvInternetInfosDiversesCommun(this, ANet.Ident, ANet.IdentCategorie, ANet.IdentEnumere,
                                         static_cast<uint8_t>(ANet.GenreReponse & 0xFF), AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.ListePublics.FOctets[0] = ANet.ListePublics;
  AArticle.GenreIndividu = static_cast<TypeGenreIndividu>(ValeurEnumerationStockee(
      this, AErreur, ANet.GenreIndividu, static_cast<uint8_t>(tGI_ProfesseurHistorique) + 1, u"GenreIndividu"));
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  if (AArticle.GenreIndividu == tGI_Administratif) {
    AArticle.NumeroIndividu = 0;
  } else if (TXiClientServeur_* auteurs = NetTableTrvInternetInfosDiversesAuteurs(base, AArticle.GenreIndividu)) {
    AArticle.NumeroIndividu = IdentVersNumero(auteurs, ANet.IdentIndividu, true, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroIndividu = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
}

void TNetInternetInfosDiverses::ConvertirVersNet(const TypeInternetInfosDiverses& AArticle,
                                                 TypeNetInternetInfosDiverses& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCategorie =
      NumeroVersIdent(base->XiInternetCategorie(), AArticle.NumeroCategorie, true, 0, false, AErreur, GetXi());
  ANet.IdentEnumere =
      NumeroVersIdent(base->XiInternetEnumere(), AArticle.NumeroEnumere, false, 0, false, AErreur, GetXi());
  ANet.GenreReponse = static_cast<uint32_t>(AArticle.GenreReponse);
  ANet.ListePublics = AArticle.ListePublics.FOctets[0];
  ANet.GenreIndividu = static_cast<uint8_t>(AArticle.GenreIndividu);
  if (AArticle.GenreIndividu == tGI_Administratif) {
    ANet.IdentIndividu = 0;
  } else if (TXiClientServeur_* auteurs = NetTableTrvInternetInfosDiversesAuteurs(base, AArticle.GenreIndividu)) {
    ANet.IdentIndividu = NumeroVersIdent(auteurs, AArticle.NumeroIndividu, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentIndividu = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
}

MK_DEFINIR_CLASSE(TNetInternetInfosDiversesTarvikAvant21_0_0, TNetXiTrv, nullptr)

void TNetInternetInfosDiversesTarvikAvant21_0_0::ConvertirDepuisNet(
    const TypeNetInternetInfosDiversesTarvikAvant21_0_0& ANet, TypeInternetInfosDiverses& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrvInternetInfosDiversesCommun(this, ANet.Ident, ANet.IdentCategorie, ANet.IdentEnumere,
                                         static_cast<uint8_t>(ANet.GenreReponse & 0xFF), AArticle, AErreur);
  AArticle.Titre = ANet.Titre;
  AArticle.TitreQuestion = ANet.TitreQuestion;
  AArticle.Signataire = ANet.Signataire;
  AArticle.DateCreation = ANet.DateCreation;
  AArticle.DateDePublicationDebut = ANet.DateDePublicationDebut;
  AArticle.DateDePublicationFin = ANet.DateDePublicationFin;
  AArticle.InfoPubliee = ANet.InfoPubliee;
  AArticle.TexteQuestion = ANet.TexteQuestion;
  AArticle.TailleReponse = ANet.TailleReponse;
  AArticle.ListePublics.FOctets[0] = ANet.ListePublics;
}

MK_DEFINIR_CLASSE(TNetInternetInfosDiversesVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetInternetInfosDiversesVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetInternetInfosDiversesVLMAvant12_0_0& ANet,
                                                                 TypeInternetInfosDiverses& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeChaineCourte254 titre = ANet.Titre;
  const TypeChaineCourte254 titreQuestion = ANet.TitreQuestion;
  const TypeChaineCourte150 signataire = ANet.Signataire;
  AArticle.Titre = titre.EnChaine();
  AArticle.TitreQuestion = titreQuestion.EnChaine();
  AArticle.Signataire = signataire.EnChaine();
  NetTableTrvInternetInfosDiversesVLM(this, ANet, AArticle, AErreur);
  AArticle.ListePublics.FOctets[0] = ANet.ListePublics;
}

MK_DEFINIR_CLASSE(TNetInternetInfosDiversesVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetInfosDiversesVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetInfosDiversesVLMAvant11_0_0& ANet,
                                                                 TypeInternetInfosDiverses& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  AArticle.Titre = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Titre, 254);
  AArticle.TitreQuestion = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.TitreQuestion, 254);
  AArticle.Signataire = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Signataire, 150);
  NetTableTrvInternetInfosDiversesVLM(this, ANet, AArticle, AErreur);
  // The grades product's news went to the parents only.
  AArticle.ListePublics = TypeListeInternetPublics{InternetPublic_Parent};
}

TNetXi* TInstanciateurInternetInfosDiverses::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetInternetInfosDiverses>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetInternetInfosDiversesVLMAvant11_0_0>();
  else if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetInternetInfosDiversesVLMAvant12_0_0>();
  else if (VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetInternetInfosDiversesTarvikAvant21_0_0>();
  return Enregistrer(ANetBase, classe, TXiInternetInfosDiverses::StaticClass(), u"INTERNETINFOSDIVERSES", u".IID",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
