#include "ui/screens/PasswordDlgSkinee.h"

#include "link/AdminServeurAuthentification.h"
#include "platform/Chaines.h"
#include "platform/Crypto.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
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

bool EstEntree(int32_t ATouche) { return ATouche == kToucheEntree || ATouche == kToucheEntreePave; }

}  // namespace

TPasswordDlgSkinee::TPasswordDlgSkinee(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  Name = u"PasswordDlgSkinee";
  SetCaption(LoadResString(rsEcrConnexion));
  Position = TPosition::poScreenCenter;
  SetFermer(true);
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  TFont police = Font();
  police.Name = u"Arial";
  SetFont(police);
  SetClientWidth(cLargeurClientPasswordDlg);
  SetClientHeight(cHauteurClientPasswordDlg);
  const int32_t largeurChamp = cLargeurClientPasswordDlg - 2 * cMargePasswordDlg;

  FLabel2 = new TLibelleEcran(this);
  FLabel2->Name = u"Label2";
  FLabel2->SetCaption(LoadResString(rsEcrCodeUtilisateur));
  FLabel2->SetParent(this);
  FLabel2->SetBounds(cMargePasswordDlg, 6, largeurChamp, 16);
  FEditLogin = new TMKbsSkinEdit(this);
  FEditLogin->Name = u"EditLogin";
  FEditLogin->SetParent(this);
  FEditLogin->SetBounds(cMargePasswordDlg, 23, largeurChamp, 21);
  TFont gras = FEditLogin->Font();
  gras.Style.Inclure(fsBold);
  FEditLogin->SetFont(gras);

  FLabel1 = new TLibelleEcran(this);
  FLabel1->Name = u"Label1";
  FLabel1->SetCaption(LoadResString(rsEcrMotDePasseDeuxPoints));
  FLabel1->SetParent(this);
  FLabel1->SetBounds(cMargePasswordDlg, 50, largeurChamp, 16);
  FEditMotDePasse = new TMKbsSkinPasswordEdit(this);
  FEditMotDePasse->Name = u"EditMotDePasse";
  FEditMotDePasse->SetParent(this);
  FEditMotDePasse->SetBounds(cMargePasswordDlg, 67, largeurChamp, 21);

  FOKBtn = new TMKbsSkinButton(this);
  FOKBtn->Name = u"OKBtn";
  FOKBtn->SetCaption(LoadResString(rsEcrOK));
  FOKBtn->SetParent(this);
  FCancelBtn = new TMKbsSkinButton(this);
  FCancelBtn->Name = u"CancelBtn";
  FCancelBtn->SetCaption(LoadResString(rsEcrAnnuler));
  FCancelBtn->SetParent(this);
  // Right-aligned in the bottom row: OK, then Cancel at the edge.
  const int32_t haut = cHauteurClientPasswordDlg - FOKBtn->Height() - 6;
  FCancelBtn->SetBounds(cLargeurClientPasswordDlg - cMargePasswordDlg - FCancelBtn->Width(), haut,
                        FCancelBtn->Width(), FCancelBtn->Height());
  FOKBtn->SetBounds(FCancelBtn->Left() - 6 - FOKBtn->Width(), haut, FOKBtn->Width(), FOKBtn->Height());

  // Each field upper-cases its text when left; Enter goes on to the next
  // step, its character swallowed.
  FEditLogin->OnExit = [this] { Majuscules(*FEditLogin); };
  FEditMotDePasse->OnExit = [this] { Majuscules(*FEditMotDePasse); };
  FEditLogin->OnKeyDown = [this](int32_t& ATouche, TShiftState) {
    if (!EstEntree(ATouche)) return;
    ATouche = 0;
    if (FEditMotDePasse->CanFocus()) FEditMotDePasse->SetFocus();
  };
  FEditMotDePasse->OnKeyDown = [this](int32_t& ATouche, TShiftState) {
    if (!EstEntree(ATouche)) return;
    ATouche = 0;
    if (FOKBtn->CanFocus()) FOKBtn->SetFocus();
  };
  for (TMKbsSkinEdit* edit : {FEditLogin, static_cast<TMKbsSkinEdit*>(FEditMotDePasse)})
    edit->OnKeyPress = [](char16_t& ACaractere) {
      if (ACaractere == u'\r' || ACaractere == u'\n') ACaractere = 0;
    };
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
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin())
    return std::unique_ptr<TPasswordDlgSkinee>(
        static_cast<TPasswordDlgSkinee*>(skins->CreerFiche(&TPasswordDlgSkinee::Creer, nullptr, 1)));
  return std::make_unique<TPasswordDlgSkinee>(nullptr);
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
