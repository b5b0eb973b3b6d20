#include "storage/meetings/NetTableTrv_PresidentConseilQELAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetPresidentConseilQELAvantTARVIK, TypeParticipantConseilQELLu);
MK_COPIES_STOCKEES_LECTURE(TypeNetPresidentConseilQELAvant1600, TypeParticipantConseilQELLu);

MK_DEFINIR_CLASSE(TNetPresidentConseilQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPresidentConseilQELAvantTARVIK, TNetXiTrv, nullptr)

void TNetPresidentConseilQELAvant1600::ConvertirDepuisNet(const TypeNetPresidentConseilQELAvant1600& ANet,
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
  // A president's coordinates that cannot be created stop the reading.
  const uint32_t coordonnees = CreerCoordonnees(base, adresse);
  if (auto* convertisseur = Convertisseur(this, cNomPresident))
    convertisseur->ConvertirParticipant(ANet.Ident, nom, coordonnees, civilite, Chaine(), prenom);
}

void TNetPresidentConseilQELAvantTARVIK::ConvertirDepuisNet(const TypeNetPresidentConseilQELAvantTARVIK& ANet,
                                                            TypeParticipantConseilQELLu& AArticle,
                                                            IPtr<IResultat>& AErreur, uint8_t) {
  using namespace ConvertisseurPersonnelConseilsQELAvantTarvik;
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  const uint32_t civilite = IdentVersNumero(base->XiCivilite(), ANet.IdentCivilite, false, 0, false, AErreur, GetXi());
  const uint32_t coordonnees =
      IdentVersNumero(base->XiCoordonnees(), ANet.IdentCoordonnees, false, 0, false, AErreur, GetXi());
  if (auto* convertisseur = Convertisseur(this, cNomPresident))
    convertisseur->ConvertirParticipant(ANet.Ident, ANet.Nom, coordonnees, civilite, ANet.Fonction, ANet.Prenom);
}

TNetXi* TInstanciateurPresidentConseilQELAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetPresidentConseilQELAvant1600>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetPresidentConseilQELAvantTARVIK>())});
  if (classe == nullptr) return nullptr;
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, nullptr,
                                              u"PRESIDENTCONSEILQELAVANTTARVIK", {});
  const Chaine nom = ConvertisseurPersonnelConseilsQELAvantTarvik::cNomPresident;
  if (netXi != nullptr && ConvertisseursNetXiTrv::Convertisseur(netXi, nom) == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, nom,
                                               new TConvertisseurPresidentsConseilsQELAvantTarvik(BaseXiTrv(ANetBase)));
  return netXi;
}
