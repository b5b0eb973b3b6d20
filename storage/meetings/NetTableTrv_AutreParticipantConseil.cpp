#include "storage/meetings/NetTableTrv_AutreParticipantConseil.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetAutreParticipantConseilQELAvant16, TypeParticipantConseilQELLu);

MK_DEFINIR_CLASSE(TNetAutreParticipantConseilQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutreParticipantConseilQELAvantTarvik, TNetXiTrv, nullptr)

void TNetAutreParticipantConseilQELAvant1600::ConvertirDepuisNet(const TypeNetAutreParticipantConseilQELAvant16& ANet,
                                                                 TypeParticipantConseilQELLu& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  using namespace ConvertisseurPersonnelConseilsQELAvantTarvik;
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  const uint32_t civilite = CiviliteNommee(base, ANet.IdentCivilite, AErreur, GetXi());
  const TypeAdresseParticipant adresse = AdresseParticipantQELAvant16(base, ANet, AErreur, GetXi());
  const Chaine nom = TypeChaineCourte30(ANet.Nom).EnChaine();
  const Chaine prenom = TypeChaineCourte30(ANet.Prenom).EnChaine();
  const Chaine fonction = TypeChaineCourte16(ANet.Fonction).EnChaine();
  uint32_t coordonnees = 0;
  try {
    coordonnees = CreerCoordonnees(base, adresse);
  } catch (const Exception&) {
    // The participant is still converted, without coordinates.
    coordonnees = 0;
  }
  if (auto* convertisseur = Convertisseur(this, cNomAutreParticipant))
    convertisseur->ConvertirParticipant(ANet.Ident, nom, coordonnees, civilite, fonction, prenom);
}

void TNetAutreParticipantConseilQELAvantTarvik::ConvertirDepuisNet(
    const TypeNetAutreParticipantConseilQELAvantTarvik& ANet, TypeParticipantConseilQELLu& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  using namespace ConvertisseurPersonnelConseilsQELAvantTarvik;
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.Ident = ANet.Ident;
  const uint32_t civilite = IdentVersNumero(base->XiCivilite(), ANet.IdentCivilite, false, 0, false, AErreur, GetXi());
  const uint32_t coordonnees =
      IdentVersNumero(base->XiCoordonnees(), ANet.IdentCoordonnees, false, 0, false, AErreur, GetXi());
  if (auto* convertisseur = Convertisseur(this, cNomAutreParticipant))
    convertisseur->ConvertirParticipant(ANet.Ident, ANet.Nom, coordonnees, civilite, ANet.Fonction, ANet.Prenom);
}

TNetXi* TInstanciateurAutreParticipantConseilAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetAutreParticipantConseilQELAvant1600>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetAutreParticipantConseilQELAvantTarvik>())});
  if (classe == nullptr) return nullptr;
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, nullptr,
                                              u"AUTREPARTICIPANTCONSEIL", {});
  const Chaine nom = ConvertisseurPersonnelConseilsQELAvantTarvik::cNomAutreParticipant;
  if (netXi != nullptr && ConvertisseursNetXiTrv::Convertisseur(netXi, nom) == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(
        netXi, nom, new TConvertisseurAutreParticipantConseilsQELAvantTarvik(BaseXiTrv(ANetBase)));
  return netXi;
}
