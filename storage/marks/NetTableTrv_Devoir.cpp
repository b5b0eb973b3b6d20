#include "storage/marks/NetTableTrv_Devoir.h"

#include "base/BaseXiTrv.h"
#include "datacore/InitialisationLecture.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/marks/NetTableTrv_Appreciation.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/marks/TableTrv_Service.h"

MK_COPIES_STOCKEES(TypeNetDevoir, TypeDevoir);
MK_COPIES_STOCKEES_LECTURE(TypeNetDevoirTessarinVLMAvant11_0_0, TypeDevoir);

MK_DEFINIR_CLASSE(TNetDevoir, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDevoirVLMAvant21_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDevoirVLMAvantTarvik, TNetDevoirVLMAvant21_0_0, nullptr)
MK_DEFINIR_CLASSE(TNetDevoirVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDevoirTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_Devoir {

bool DevoirSuppression(uint8_t AGenre) { return NetCommandeDeGenre(AGenre) == TypeNetCommande::S; }

// The fields every stored format holds (the GUID and the texts apart): the
// service translated, the others copied.
template <class TStocke>
void DevoirLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeDevoir& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroService =
      IdentVersNumero(base->XiService(), ANet.IdentService, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.DateDevoir = ANet.DateDevoir;
  AArticle.Coefficient = ANet.Coefficient;
  AArticle.Moyenne = ANet.Moyenne;
  AArticle.EcartSup = ANet.EcartSup;
  AArticle.EcartInf = ANet.EcartInf;
  AArticle.Verrouille = ANet.Verrouille;
  AArticle.Facultatif = ANet.Facultatif;
  AArticle.Bonus = ANet.Bonus;
  AArticle.Bareme = ANet.Bareme;
  AArticle.RamenerSur20 = ANet.RamenerSur20;
  AArticle.ModificationClient = ANet.ModificationClient;
  AArticle.DateCreation = ANet.DateCreation;
  AArticle.DatePublication = ANet.DatePublication;
}

// The selection flags are not stored: an assessment arriving as a new row
// is selected in the list, not in the period.
void DevoirSelectionNouveau(uint8_t AGenre, TypeDevoir& AArticle) {
  if (NetCommandeDeGenre(AGenre) != TypeNetCommande::C) return;
  AArticle.EstExtraitListe = true;
  AArticle.EstExtraitPeriode = false;
}

// The old grades bases could give two assessments of a service the same
// creation instant, which now identifies an assessment within its service.
void DevoirCreationUnique(TNetXiTrv* ANetXi, TypeDevoir& AArticle) {
  TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->XiDevoir()->RendreDateCreationUnique(AArticle, 0);
}

// The assessment came from the grade book's base of origin: its ident is
// not above the last ident that base had given to assessments.
bool DevoirDeBaseDOrigine(TBaseXiTrv* ABase, const TypeDevoir& ADevoir) {
  TParametresTessarin* parametres = ABase->ParametresTessarin();
  if (parametres == nullptr || parametres->GetCompteurIdentBaseDOrigine() == nullptr) return false;
  return ADevoir.Ident <= parametres->GetCompteurIdentBaseDOrigine()->GetCompteur(TXiDevoir::StaticClass()->Nom);
}

}  // namespace NetTableTrv_Devoir

void TNetDevoir::ConvertirDepuisNet(const TypeNetDevoir& ANet, TypeDevoir& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t AGenre) {
  using namespace NetTableTrv_Devoir;
  AErreur.reset();
  if (DevoirSuppression(AGenre)) return;
  DevoirLire(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  DevoirSelectionNouveau(AGenre, AArticle);
}

void TNetDevoir::ConvertirVersNet(const TypeDevoir& AArticle, TypeNetDevoir& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                  uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_Devoir::DevoirSuppression(AGenre)) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentService = NumeroVersIdent(base->XiService(), AArticle.NumeroService, true, 0, false, AErreur, GetXi());
}

void TNetDevoir::SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) {
  TNetXiTrvType::SignalerChangementArticle(AGenre, ANumero, AArticle);
  if (AGenre == GMA_Suppression || !InstanciateurNetXiTrv::EstBaseTessarin(GetNetBase())) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  const TypeDevoir* devoir = RecordSiExiste(*base->XiDevoir(), ANumero);
  if (devoir == nullptr || devoir->ModificationClient) return;
  // An assessment the grade book created after leaving its base of origin
  // is the grade book's own: a change of it is not a change of the server's.
  if (AGenre == GMA_Modification && !NetTableTrv_Devoir::DevoirDeBaseDOrigine(base, *devoir)) return;
  IPtr<IServiceDevoir> service;
  ServiceTrv_Devoir::ServiceDevoir(base->Services(), service);
  service->ModifierModificationClient(ANumero, true);
}

void TNetDevoirVLMAvant21_0_0::ConvertirDepuisNet(const TypeNetDevoirVLMAvant21_0_0& ANet, TypeDevoir& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  using namespace NetTableTrv_Devoir;
  AErreur.reset();
  if (DevoirSuppression(AGenre)) return;
  DevoirLire(this, ANet, AArticle, AErreur);
  const TypeChaineCourte10 nature = ANet.NatureDevoir;
  const TypeChaineCourte20 commentaire = ANet.Commentaire;
  AArticle.NatureDevoir = Type_ChaineCourte10::EnChaine(nature);
  AArticle.Commentaire = Type_ChaineCourte20::EnChaine(commentaire);
  DevoirSelectionNouveau(AGenre, AArticle);
}

void TNetDevoirVLMAvantTarvik::ConvertirDepuisNet(const TypeNetDevoirVLMAvantTarvik& ANet, TypeDevoir& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  TNetDevoirVLMAvant21_0_0::ConvertirDepuisNet(ANet, AArticle, AErreur, AGenre);
  if (NetTableTrv_Devoir::DevoirSuppression(AGenre)) return;
  NetTableTrv_Devoir::DevoirCreationUnique(this, AArticle);
}

void TNetDevoirVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetDevoirVLMAvant11_0_0& ANet, TypeDevoir& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  using namespace NetTableTrv_Devoir;
  AErreur.reset();
  if (DevoirSuppression(AGenre)) return;
  DevoirLire(this, ANet, AArticle, AErreur);
  const TypeChaineCourte10Ansi nature = ANet.NatureDevoir;
  const TypeChaineCourte20Ansi commentaire = ANet.Commentaire;
  AArticle.NatureDevoir = Type_ChaineCourte10::EnChaine(nature);
  AArticle.Commentaire = Type_ChaineCourte20::EnChaine(commentaire);
  DevoirSelectionNouveau(AGenre, AArticle);
  DevoirCreationUnique(this, AArticle);
}

void TNetDevoirTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetDevoirTessarinVLMAvant11_0_0& ANet,
                                                          TypeDevoir& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t AGenre) {
  using namespace NetTableTrv_Devoir;
  AErreur.reset();
  if (DevoirSuppression(AGenre)) return;
  DevoirLire(this, ANet, AArticle, AErreur);
  const TypeChaineCourte10Ansi nature = ANet.NatureDevoir;
  const TypeChaineCourte20Ansi commentaire = ANet.Commentaire;
  AArticle.NatureDevoir = Type_ChaineCourte10::EnChaine(nature);
  AArticle.Commentaire = Type_ChaineCourte20::EnChaine(commentaire);
  CopierChampsDepuisNet(ANet, AArticle);
  DevoirSelectionNouveau(AGenre, AArticle);
  DevoirCreationUnique(this, AArticle);
}

void TNetDevoirTessarinVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                           IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetDevoirTessarinVLMAvant11_0_0*>(AAdresseStocke);
  NetTableTrv_Appreciation::SignalerSuppressionClient(this, stocke->SuppressionClient, ANumero);
}

TNetXi* TInstanciateurDevoir::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // The current stored form carries the GUID; the older ones leave the
  // row's own.
  InitialisationLecture::DeclarerValeursRemplies(TNetDevoir::StaticClass(), InitialisationLecture::kIdentifiantGUID);
  const TNetXiClass avant21 = ClasseNetXi<TNetDevoirVLMAvant21_0_0>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetDevoir>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDevoirTessarinVLMAvant11_0_0>(),
                                  TypeConditionTessarin::Tessarin),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDevoirVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetDevoirVLMAvantTarvik>()),
                     FormatAncien(PMK_TARVIK, {21}, avant21), FormatAncien(PMK_QEL, {21}, avant21),
                     FormatAncien(PMK_VIRAMEL, {21}, avant21)});
  return Enregistrer(ANetBase, classe, TXiDevoir::StaticClass(), u"DEVOIR", u".DEV",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
