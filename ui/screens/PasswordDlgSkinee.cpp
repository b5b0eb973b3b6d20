#include "ui/screens/PasswordDlgSkinee.h"

#include "link/AdminServeurAuthentification.h"
#include "platform/Chaines.h"
#include "platform/Crypto.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/screens/FicheEcran.h"
#include "ui/screens/FicheIdentification.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"

MK_DEFINIR_CLASSE(TPasswordDlgSkinee, TMKSkinFormArrondie, nullptr)

namespace {

constexpr int32_t cLargeurClientPasswordDlg = 208;
constexpr int32_t cHauteurClientPasswordDlg = 135;
constexpr int32_t cMargePasswordDlg = 8;
constexpr int32_t cLongueurLoginMax = 32;

TPasswordDlgSkinee* GAffiche = nullptr;

std::unique_ptr<IInviteSaisie> FabriquerDialogueAdministrateur() { return TPasswordDlgSkinee::Nouveau(); }

}  // namespace

TPasswordDlgSkinee::TPasswordDlgSkinee(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  namespace F = FicheIdentification;
  const int32_t largeurChamp =
      F::Preparer(*this, u"PasswordDlgSkinee", cLargeurClientPasswordDlg, cHauteurClientPasswordDlg, cMargePasswordDlg);

  FLabel2 =
      F::Libelle(*this, u"Label2", LoadResString(rsEcrCodeUtilisateur), cMargePasswordDlg, 6, largeurChamp, nullptr);
  FEditLogin = new TMKbsSkinEdit(this);
  F::PlacerChamp(*FEditLogin, *this, u"EditLogin", cMargePasswordDlg, 23, largeurChamp, nullptr);
  TFont gras = FEditLogin->Font();
  gras.Style.Inclure(fsBold);
  FEditLogin->SetFont(gras);

  FLabel1 = F::Libelle(*this, u"Label1", LoadResString(rsEcrMotDePasseDeuxPoints), cMargePasswordDlg, 50, largeurChamp,
                       nullptr);
  FEditMotDePasse = new TMKbsSkinPasswordEdit(this);
  F::PlacerChamp(*FEditMotDePasse, *this, u"EditMotDePasse", cMargePasswordDlg, 67, largeurChamp, nullptr);

  FOKBtn = F::Bouton(*this, *this, u"OKBtn", LoadResString(rsEcrOK));
  FCancelBtn = F::Bouton(*this, *this, u"CancelBtn", LoadResString(rsEcrAnnuler));
  // Right-aligned in the bottom row: OK, then Cancel at the edge.
  F::PlacerBoutons(*FOKBtn, *FCancelBtn, cLargeurClientPasswordDlg - cMargePasswordDlg,
                   cHauteurClientPasswordDlg - FOKBtn->Height() - 6);

  // Each field upper-cases its text when left; Enter goes on to the next
  // step, its character swallowed.
  FEditLogin->OnExit = [this] { Majuscules(*FEditLogin); };
  FEditMotDePasse->OnExit = [this] { Majuscules(*FEditMotDePasse); };
  F::EntreeVers(*FEditLogin, *FEditMotDePasse);
  F::EntreeVers(*FEditMotDePasse, *FOKBtn);
  FOKBtn->OnClick = [this] {
    Majuscules(*FEditLogin);
    SetModalResult(mrOk);
  };
  FCancelBtn->OnClick = [this] { SetModalResult(mrCancel); };
}

TPasswordDlgSkinee::~TPasswordDlgSkinee() {
  if (GAffiche == this) GAffiche = nullptr;
}

std::unique_ptr<TPasswordDlgSkinee> TPasswordDlgSkinee::Nouveau() {
  if (!Fenetrage::Ouvert()) return nullptr;
  return NouvelleFicheEcran<TPasswordDlgSkinee>();
}

void TPasswordDlgSkinee::Installer() {
  TAdminServeurAuthentification::InstallerFabriqueDialogue(&FabriquerDialogueAdministrateur);
}

TPasswordDlgSkinee* TPasswordDlgSkinee::Affiche() { return GAffiche; }

void TPasswordDlgSkinee::Majuscules(TMKbsSkinEdit& AEdit) {
  Chaine texte = AEdit.Text();
  Chaine majuscules = AnsiUpperCase(texte);
  if (majuscules != texte) AEdit.SetText(majuscules);
  EffacerSecret(texte);
  EffacerSecret(majuscules);
}

void TPasswordDlgSkinee::ViderMotDePasse() { FEditMotDePasse->SetText(Chaine()); }

void TPasswordDlgSkinee::DoShow() {
  // The dialog's own caption, unless the login gave one.
  SetCaption(FCaptionDemandee.empty() ? LoadResString(rsEcrIdentification) : FCaptionDemandee);
  FLabel2->SetCaption(LoadResString(rsEcrIdentifiantConnexion) + u" :");
  FLabel1->SetCaption(LoadResString(rsEcrMotDePasse) + u" :");
  FOKBtn->SetCaption(LoadResString(rsEcrValider));
  FCancelBtn->SetCaption(LoadResString(rsEcrAnnuler));
  FEditLogin->SetMaxLength(cLongueurLoginMax);
  ViderMotDePasse();
  FEditLogin->SetEnabled(!FUtilisateurFixe);
  // The field to type in first: the password when the name is fixed.
  TWinControl* premier = FUtilisateurFixe ? static_cast<TWinControl*>(FEditMotDePasse) : FEditLogin;
  if (premier->CanFocus()) premier->SetFocus();
  TMKSkinFormArrondie::DoShow();
}

bool TPasswordDlgSkinee::Saisir(const Chaine& ACaption, Chaine& AUtilisateur, Chaine& AMotDePasse,
                                bool AUtilisateurFixe) {
  FUtilisateurFixe = AUtilisateurFixe;
  FCaptionDemandee = ACaption;
  FEditLogin->SetText(AUtilisateur);
  GAffiche = this;
  const int32_t resultat = ShowModal();
  GAffiche = nullptr;
  const bool accepte = resultat == mrOk;
  if (accepte) {
    AUtilisateur = AnsiUpperCase(FEditLogin->Text());
    Chaine tape = FEditMotDePasse->Text();
    EffacerSecret(AMotDePasse);
    AMotDePasse = AnsiUpperCase(tape);
    EffacerSecret(tape);
  }
  ViderMotDePasse();
  return accepte;
}

bool TPasswordDlgSkinee::Disponible() { return Fenetrage::Ouvert(); }

bool TPasswordDlgSkinee::LireTexte(const Chaine& AInvite, Chaine& AReponse) {
  Chaine ignore;
  const bool accepte = Saisir(AInvite, AReponse, ignore, false);
  EffacerSecret(ignore);
  return accepte;
}

bool TPasswordDlgSkinee::LireSecret(const Chaine& AInvite, Chaine& AReponse) {
  Chaine utilisateur;
  return Saisir(AInvite, utilisateur, AReponse, true);
}
