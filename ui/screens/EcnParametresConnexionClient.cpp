#include "ui/screens/EcnParametresConnexionClient.h"

#include "foundation/DisqueVolumeInformations.h"
#include "link/ParametresClient.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/SkinButton.h"
#include "ui/screens/FicheEcran.h"
#include "ui/screens/I_EcranClient.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"

MK_DEFINIR_CLASSE(TFicheParametreConnexionClient, TMKSkinFormArrondie, nullptr)

namespace {

constexpr size_t cLongueurCheminAffichee = 42;
constexpr int32_t cLargeur = 420;
constexpr int32_t cHauteur = 128;
TFicheParametreConnexionClient* GDialogueParametresAffiche = nullptr;

}  // namespace

Chaine TFicheParametreConnexionClient::LibelleChemin(const Chaine& ADossier) {
  const Chaine debut = LoadResString(rsEcrCliInstalleSur) + u" ";
  if (ADossier.size() <= cLongueurCheminAffichee) return debut + ADossier;
  // The separator of this system stands where the other one's "\" did.
  constexpr char16_t separateur = u'/';
  // The last part: the final name with its final separator.
  const size_t avantDernier = ADossier.size() >= 2 ? ADossier.find_last_of(separateur, ADossier.size() - 2) : Chaine::npos;
  const Chaine derniere = avantDernier == Chaine::npos ? ADossier : ADossier.substr(avantDernier + 1);
  // The head: up to the last separator at a position (from 1) not above
  // 42 less the last part's length.
  Chaine tete;
  if (derniere.size() < cLongueurCheminAffichee) {
    const size_t limite = cLongueurCheminAffichee - derniere.size();
    const size_t position = ADossier.find_last_of(separateur, limite - 1);
    if (position != Chaine::npos) tete = ADossier.substr(0, position + 1);
  }
  return debut + tete + u" ..." + Chaine(1, separateur) + u" " + derniere;
}

TFicheParametreConnexionClient::TFicheParametreConnexionClient(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  Position = TPosition::poScreenCenter;
  SetFermer(true);
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  SetClientWidth(cLargeur);
  SetClientHeight(cHauteur);
  FLabelCheminInstallation = new TLibelleEcran(this);
  FLabelCheminInstallation->Name = u"LabelCheminInstallation";
  FLabelCheminInstallation->SetParent(this);
  FLabelCheminInstallation->SetBounds(12, 8, cLargeur - 24, 18);
  FRBtnParametresClientCible = new TMKSkinRadioButton(this);
  FRBtnParametresClientCible->Name = u"RBtnParametresClientCible";
  FRBtnParametresClientCible->SetParent(this);
  FRBtnParametresClientCible->SetBounds(20, 34, cLargeur - 40, 17);
  FRBtnParametresPoste = new TMKSkinRadioButton(this);
  FRBtnParametresPoste->Name = u"RBtnParametresPoste";
  FRBtnParametresPoste->SetParent(this);
  FRBtnParametresPoste->SetBounds(20, 58, cLargeur - 40, 17);
  FBtnValider = new TMKbsSkinButton(this);
  FBtnValider->Name = u"BtnValider";
  FBtnValider->SetParent(this);
  FBtnAnnuler = new TMKbsSkinButton(this);
  FBtnAnnuler->Name = u"BtnAnnuler";
  FBtnAnnuler->SetParent(this);
  const int32_t haut = cHauteur - FBtnValider->Height() - 8;
  FBtnAnnuler->SetBounds(cLargeur - 12 - FBtnAnnuler->Width(), haut, FBtnAnnuler->Width(), FBtnAnnuler->Height());
  FBtnValider->SetBounds(FBtnAnnuler->Left() - 8 - FBtnValider->Width(), haut, FBtnValider->Width(),
                         FBtnValider->Height());
  FBtnValider->OnClick = [this] { BtnValiderClick(); };
  FBtnAnnuler->OnClick = [this] { SetModalResult(mrCancel); };

  // 1.
  SetCaption(LoadResString(rsEcrCliChoixParametres));
  FRBtnParametresClientCible->SetCaption(LoadResString(rsEcrCliParametresClientCible));
  FRBtnParametresPoste->SetCaption(LoadResString(rsEcrCliParametresPoste));
  FBtnValider->SetCaption(LoadResString(rsEcrValider));
  FBtnAnnuler->SetCaption(LoadResString(rsEcrAnnuler));
  // 2.
  const Chaine dossier = DisqueVolumeInformations::RepertoireApplication();
  FLabelCheminInstallation->SetCaption(LibelleChemin(dossier));
  FLabelCheminInstallation->SetHint(dossier);
  FLabelCheminInstallation->SetShowHint(true);
}

void TFicheParametreConnexionClient::DoShow() {
  const bool locaux = FEcran != nullptr && FEcran->GetParametresLocaux();
  FRBtnParametresPoste->SetChecked(locaux);
  FRBtnParametresClientCible->SetChecked(!locaux);
  FClientCibleInitial = FRBtnParametresClientCible->Checked();
  TMKSkinFormArrondie::DoShow();
}

void TFicheParametreConnexionClient::BtnValiderClick() {
  if (FEcran != nullptr && FRBtnParametresClientCible->Checked() != FClientCibleInitial) {
    const bool poste = FRBtnParametresPoste->Checked();
    // 1.
    FEcran->SetParametresLocaux(poste);
    FEcran->SetParametresPosteChoisis(poste);
    // 2. The choice of the shared settings is kept in this machine's copy.
    if (!poste) ParametresClient::EnregistrerParametresClient(FGestionClient);
    // 3.
    ParametresClient::CreerServeursIP();
    ParametresClient::ChargerParametresClient(FGestionClient);
    FEcran->SetParametresPosteChoisis(poste);
  }
  SetModalResult(mrOk);
}

int32_t TFicheParametreConnexionClient::Executer(IEcranClient& AEcran, IGestionClient* AGestionClient) {
  const std::unique_ptr<TFicheParametreConnexionClient> fiche = NouvelleFicheEcran<TFicheParametreConnexionClient>();
  fiche->SetEcran(&AEcran, AGestionClient);
  TFicheParametreConnexionClient* precedente = GDialogueParametresAffiche;
  GDialogueParametresAffiche = fiche.get();
  const int32_t resultat = fiche->ShowModal();
  GDialogueParametresAffiche = precedente;
  return resultat;
}

TFicheParametreConnexionClient* TFicheParametreConnexionClient::Affiche() { return GDialogueParametresAffiche; }
