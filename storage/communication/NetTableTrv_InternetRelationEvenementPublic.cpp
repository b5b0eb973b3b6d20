#include "storage/communication/NetTableTrv_InternetRelationEvenementPublic.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetInternetRelationEvenementPublic, TypeInternetRelationEvenementPublic);

MK_DEFINIR_CLASSE(TNetInternetRelationEvenementPublic, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInternetRelationEvenementPublicVLMAvant12_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_InternetRelationEvenementPublic {

TXiClientServeur_* Evenements(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiInternetEvenement()) : nullptr;
}

// The table of the addressees of AGenre; nil for a genre that has none
// (its addressee is then 0, without error).
TXiClientServeur_* TableDuPublic(TNetXiTrv* ANetXi, uint8_t AGenre) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base == nullptr) return nullptr;
  switch (AGenre) {
    case InternetPublic_Classe: return base->XiClasse();
    case InternetPublic_Groupe: return base->XiGroupe();
    case InternetPublic_Professeur: return base->XiProfesseur();
    case InternetPublic_Inspecteur: return base->XiInspecteurPedagogique();
    case InternetPublic_Personnel: return base->XiPersonnel();
    default: return nullptr;
  }
}

bool AUnPublic(uint8_t AGenre) {
  return AGenre == InternetPublic_Classe || AGenre == InternetPublic_Groupe || AGenre == InternetPublic_Professeur ||
         AGenre == InternetPublic_Inspecteur || AGenre == InternetPublic_Personnel;
}

// The services address an event to pupils, guardians or internship masters
// one by one, but the stored form carries none of them: such rows of one
// event and genre are all written with addressee 0. While a base is read,
// those after the first are the same row again and are dropped, which the
// table's unique index on (event, genre, addressee) would otherwise refuse,
// failing the whole read. The row itself read again (a change command)
// stays.
void AbandonnerSiDejaLue(TNetXiTrv* ANetXi, const TypeInternetRelationEvenementPublic& AArticle,
                         IPtr<IResultat>& AErreur) {
  TNetBase* netBase = ANetXi->GetNetBase();
  auto* publics = dynamic_cast<TXiInternetRelationEvenementPublic*>(ANetXi->GetXi());
  if (netBase == nullptr || !netBase->EstOperationEnCours(onb_Lecture) || publics == nullptr) return;
  const uint32_t lue = publics->FIndexEvenementGenreNumero->NumeroPremierEgal(AArticle, 3);
  if (lue == 0 || publics->GetIdentDeNumero(lue) == AArticle.Ident) return;
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

// Both formats read the same way once the addressee's ident is known.
void Lire(TNetXiTrv* ANetXi, const TypeNetInternetRelationEvenementPublic& ANet, uint32_t AIdentPublic,
          TypeInternetRelationEvenementPublic& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroInternetEvenement =
      IdentVersNumero(Evenements(ANetXi), ANet.IdentInternetEvenement, true, 0, false, AErreur, ANetXi->GetXi());
  const uint8_t genre = static_cast<uint8_t>(ANet.GenrePublic);
  AArticle.GenrePublic = ANet.GenrePublic;
  AArticle.NumeroPublic = AUnPublic(genre) ? IdentVersNumero(TableDuPublic(ANetXi, genre), AIdentPublic, true, 0, false,
                                                             AErreur, ANetXi->GetXi())
                                           : 0;
  if (!AUnPublic(genre)) AbandonnerSiDejaLue(ANetXi, AArticle, AErreur);
}

}  // namespace NetTableTrv_InternetRelationEvenementPublic

void TNetInternetRelationEvenementPublic::ConvertirDepuisNet(const TypeNetInternetRelationEvenementPublic& ANet,
                                                             TypeInternetRelationEvenementPublic& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_InternetRelationEvenementPublic::Lire(this, ANet, ANet.IdentPublic, AArticle, AErreur);
}

void TNetInternetRelationEvenementPublic::ConvertirVersNet(const TypeInternetRelationEvenementPublic& AArticle,
                                                           TypeNetInternetRelationEvenementPublic& ANet,
                                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_InternetRelationEvenementPublic;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentInternetEvenement =
      NumeroVersIdent(Evenements(this), AArticle.NumeroInternetEvenement, true, 0, false, AErreur, GetXi());
  const uint8_t genre = static_cast<uint8_t>(AArticle.GenrePublic);
  ANet.IdentPublic = AUnPublic(genre) ? NumeroVersIdent(TableDuPublic(this, genre), AArticle.NumeroPublic, true, 0,
                                                        false, AErreur, GetXi())
                                      : 0;
}

void TNetInternetRelationEvenementPublicVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetInternetRelationEvenementPublicVLMAvant12_0_0& ANet, TypeInternetRelationEvenementPublic& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  // The old staff table AGENT held both inspectors and staff members.
  uint32_t identPublic = ANet.IdentPublic;
  if (ANet.GenrePublic == InternetPublic_Inspecteur)
    identPublic = ConvertisseursNetXiTrv::Translater(this, u"AgentVlmEnInspecteurPedagogique", identPublic);
  else if (ANet.GenrePublic == InternetPublic_Personnel)
    identPublic = ConvertisseursNetXiTrv::Translater(this, u"AgentVlmEnPersonnel", identPublic);
  NetTableTrv_InternetRelationEvenementPublic::Lire(this, ANet, identPublic, AArticle, AErreur);
}

TNetXi* TInstanciateurInternetRelationEvenementPublic::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetInternetRelationEvenementPublic>(),
      {FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetInternetRelationEvenementPublicVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiInternetRelationEvenementPublic::StaticClass(),
                     u"INTERNETRELATIONEVENEMENTPUBLIC", u".IPE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}
