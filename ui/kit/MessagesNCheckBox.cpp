#include "ui/kit/MessagesNCheckBox.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "shell/ApplicationMorvane.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/RessourcesKit.h"

MK_DEFINIR_CLASSE(TMKSkinBoiteDeDialogueNCheckBox, TMKCustomSkinBoiteDeDialogue, nullptr)
MK_DEFINIR_CLASSE(TMKConfirmationNCheckBox, TMKcustomConfirmation, nullptr)
MK_DEFINIR_CLASSE(TMKInformationNCheckBox, TMKCustomInformation, nullptr)
MK_DEFINIR_CLASSE(TMKMrFicheNCheckBox, TMKMrFiche, nullptr)
MK_DEFINIR_CLASSE(TMKSkinBoiteDeDialogueNCheckBoxAvecDelai, TMKSkinBoiteDeDialogueNCheckBox, nullptr)
MK_DEFINIR_CLASSE(TMKConfirmationNCheckBoxAvecDelai, TMKConfirmationNCheckBox, nullptr)
MK_DEFINIR_CLASSE(TMKInformationNCheckBoxAvecDelai, TMKInformationNCheckBox, nullptr)
MK_DEFINIR_CLASSE(TMKMrFicheNCheckBoxAvecDelai, TMKMrFicheNCheckBox, nullptr)

namespace {

// The resource text, " - " and the application's name and year; the text
// alone without the application-information service.
Chaine CaptionNCheckBox(const TResourceString& ATexte) {
  const Chaine nom = MKMessages::NomEtMillesimeApplication();
  return nom.empty() ? LoadResString(ATexte) : LoadResString(ATexte) + u" - " + nom;
}

}  // namespace

// ---- the check-box boxes

TMKSkinBoiteDeDialogueNCheckBox::TMKSkinBoiteDeDialogueNCheckBox(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                                                 const Chaine& ACaption, TMKBDBoutons ABoutons) :
    TMKCustomSkinBoiteDeDialogue(AOwner, ASkinData, &TFrameNCheckBox::Classe, ACaption, ABoutons),
    TAvecNCheckBox(this) {}

TMKConfirmationNCheckBox::TMKConfirmationNCheckBox(TComponent* AOwner) :
    TMKConfirmationNCheckBox(AOwner, nullptr, TMKBDBoutons{MKBYes, MKBNo}) {}

TMKConfirmationNCheckBox::TMKConfirmationNCheckBox(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                                   TMKBDBoutons ABoutons) :
    TMKcustomConfirmation(AOwner, TSansInitialisation{}), TAvecNCheckBox(this) {
  InitialiserMessage(ABoutons, ASkinData, &TFrameNCheckBox::Classe, Chaine());
}

void TMKConfirmationNCheckBox::AppliquerStyle() {
  TMKcustomConfirmation::AppliquerStyle();
  SetCaption(CaptionNCheckBox(rsMessageConfirmation));
}

TMKInformationNCheckBox::TMKInformationNCheckBox(TComponent* AOwner, TMKbsSkinData* ASkinData) :
    TMKCustomInformation(AOwner, TSansInitialisation{}), TAvecNCheckBox(this) {
  CreerMessageNCheckBox(ASkinData);
}

void TMKInformationNCheckBox::CreerMessageNCheckBox(TMKbsSkinData* ASkinData) {
  CreerMessage(Chaine(), ASkinData, &TFrameNCheckBox::Classe);
}

void TMKInformationNCheckBox::AppliquerStyle() {
  TMKCustomInformation::AppliquerStyle();
  SetCaption(CaptionNCheckBox(rsMessageInformation));
  SetFermer(false);
}

TMKMrFicheNCheckBox::TMKMrFicheNCheckBox(TComponent* AOwner, TMKbsSkinData* ASkinData, const Chaine& ACaption) :
    TMKMrFiche(AOwner, TSansInitialisation{}), TAvecNCheckBox(this) {
  CreerMessageNCheckBox(ASkinData, ACaption);
}

void TMKMrFicheNCheckBox::CreerMessageNCheckBox(TMKbsSkinData* ASkinData, const Chaine& ACaption) {
  CreerMessage(ACaption, ASkinData, &TFrameNCheckBox::Classe);
}

// ---- the delay

TMKCustomDelai::TMKCustomDelai(TCustomForm* AParent) : FParent(AParent) {}

TMKCustomDelai::~TMKCustomDelai() = default;

int32_t TMKCustomDelai::GetDelai() const { return FTimer ? FTimer->interval() : 0; }

void TMKCustomDelai::SetDelai(int32_t ADelai) {
  if (ADelai == 0) {
    FTimer.reset();
    return;
  }
  if (!FTimer) {
    FTimer = std::make_unique<QTimer>();
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Expirer(); });
  }
  FTimer->stop();
  FTimer->setInterval(ADelai);
  FTimer->start();
}

void TMKCustomDelai::Expirer() {
  FExpire = true;
  FParent->SetModalResult(mrOk);
  if (FParent->EstModale()) FParent->Close();
}

void TAvecDelai::ApresAffichage(TCustomForm* ABoite) {
  // Closed by its delay: the answer is 1, whatever the buttons would have
  // said of a closing without a button.
  if (FDelai.Expire()) ABoite->SetModalResult(mrOk);
}

TMKSkinBoiteDeDialogueNCheckBoxAvecDelai::TMKSkinBoiteDeDialogueNCheckBoxAvecDelai(TComponent* AOwner,
                                                                                   TMKbsSkinData* ASkinData,
                                                                                   const Chaine& ACaption,
                                                                                   TMKBDBoutons ABoutons) :
    TMKSkinBoiteDeDialogueNCheckBox(AOwner, ASkinData, ACaption, ABoutons), TAvecDelai(this) {}

void TMKSkinBoiteDeDialogueNCheckBoxAvecDelai::Afficher(bool AAttendre) {
  TMKSkinBoiteDeDialogueNCheckBox::Afficher(AAttendre);
  ApresAffichage(this);
}

TMKConfirmationNCheckBoxAvecDelai::TMKConfirmationNCheckBoxAvecDelai(TComponent* AOwner) :
    TMKConfirmationNCheckBox(AOwner), TAvecDelai(this) {}

TMKConfirmationNCheckBoxAvecDelai::TMKConfirmationNCheckBoxAvecDelai(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                                                     TMKBDBoutons ABoutons) :
    TMKConfirmationNCheckBox(AOwner, ASkinData, ABoutons), TAvecDelai(this) {}

void TMKConfirmationNCheckBoxAvecDelai::Afficher(bool AAttendre) {
  TMKConfirmationNCheckBox::Afficher(AAttendre);
  ApresAffichage(this);
}

TMKInformationNCheckBoxAvecDelai::TMKInformationNCheckBoxAvecDelai(TComponent* AOwner, TMKbsSkinData* ASkinData) :
    TMKInformationNCheckBox(AOwner, ASkinData), TAvecDelai(this) {}

void TMKInformationNCheckBoxAvecDelai::Afficher(bool AAttendre) {
  TMKInformationNCheckBox::Afficher(AAttendre);
  ApresAffichage(this);
}

TMKMrFicheNCheckBoxAvecDelai::TMKMrFicheNCheckBoxAvecDelai(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                                           const Chaine& ACaption) :
    TMKMrFicheNCheckBox(AOwner, ASkinData, ACaption), TAvecDelai(this) {}

void TMKMrFicheNCheckBoxAvecDelai::Afficher(bool AAttendre) {
  TMKMrFicheNCheckBox::Afficher(AAttendre);
  ApresAffichage(this);
}

// ---- the entry routines

namespace MKMessagesAvecDelai {

void (*ApresCreationBoite)(TMKCustomBoiteDeDialogue* ABoite) = nullptr;

namespace {

TMKbsSkinData* SkinDataMessages() {
  if (const IPtr<IGestionSkin> gestion = GetExtensionTypee<IGestionSkin>()) return gestion->GetSkinData(1);
  return nullptr;
}

bool AvecTitreMessage(TypeGenreBoiteMessage AGenre) {
  return AGenre == GBM_Alerte || AGenre == GBM_Confirmation || AGenre == GBM_Information;
}

// The check-box box of the kind (AAvecDelai: its self-closing variant).
TMKCustomBoiteDeDialogue* CreerBoiteNCheckBox(TypeGenreBoiteMessage AGenre, TMKBDBoutons ABoutons,
                                              TMKbsSkinData* ASkinData, const Chaine& ATitre, bool AAvecDelai) {
  TComponent* proprietaire = &Fenetrage::FichesApplication();
  switch (AGenre) {
    case GBM_Alerte:
    case GBM_Information:
      if (AAvecDelai) return new TMKInformationNCheckBoxAvecDelai(proprietaire, ASkinData);
      return new TMKInformationNCheckBox(proprietaire, ASkinData);
    case GBM_Confirmation:
      if (AAvecDelai) return new TMKConfirmationNCheckBoxAvecDelai(proprietaire, ASkinData, ABoutons);
      return new TMKConfirmationNCheckBox(proprietaire, ASkinData, ABoutons);
    case GBM_Assistant:
      if (AAvecDelai) return new TMKMrFicheNCheckBoxAvecDelai(proprietaire, ASkinData, ATitre);
      return new TMKMrFicheNCheckBox(proprietaire, ASkinData, ATitre);
    default:
      if (AAvecDelai) return new TMKSkinBoiteDeDialogueNCheckBoxAvecDelai(proprietaire, ASkinData, ATitre, ABoutons);
      return new TMKSkinBoiteDeDialogueNCheckBox(proprietaire, ASkinData, ATitre, ABoutons);
  }
}

INCheckBoxable* NCheckBoxDe(TMKCustomBoiteDeDialogue* ABoite) {
  auto* avec = dynamic_cast<TAvecNCheckBox*>(ABoite);
  return avec != nullptr ? &avec->NCheckBox() : nullptr;
}

void Preparer(TMKCustomBoiteDeDialogue* ABoite) {
  if (ApresCreationBoite != nullptr) ApresCreationBoite(ABoite);
}

bool ListeNonVide() { return !MKMessages::ListeMessagesAffiches().empty(); }

// The application's errors and notices.
void AfficherPourApplication(bool AErreur, const Chaine& ATitre, const Chaine& AMessage) {
  AfficherMessageNCheckBox(true, AMessage, ATitre, AErreur ? GBM_Alerte : GBM_Information, BM_Fermer);
}

}  // namespace

TMKBDBoutons BoutonsDialogue(TypeBoutonsBoiteMessage ABoutons) {
  TMKBDBoutons boutons;
  if (ABoutons & BM_Oui) boutons.Inclure(MKBYes);
  if (ABoutons & BM_Non) boutons.Inclure(MKBNo);
  if (ABoutons & BM_Annuler) boutons.Inclure(MKBCancel);
  if (ABoutons & BM_Fermer) boutons.Inclure(ABoutons == (BM_Annuler | BM_Fermer) ? MKBOK : MKBFermer);
  if (ABoutons & BM_Reessayer) boutons.Inclure(MKBRetry);
  if (ABoutons & BM_OuiPourTous) boutons.Inclure(MKBYesToAll);
  if (ABoutons & BM_NonPourTous) boutons.Inclure(MKBNoToAll);
  return boutons;
}

int32_t LargeurMesuree(const Chaine& AMessage, const Chaine& ATitre) {
  TFont police;
  police.Name = u"Arial";
  police.Size = 9;
  // Every line break becomes a single carriage return.
  Chaine texte;
  texte.reserve(AMessage.size());
  for (size_t i = 0; i < AMessage.size(); ++i) {
    const char16_t c = AMessage[i];
    if (c == u'\r' && i + 1 < AMessage.size() && AMessage[i + 1] == u'\n') ++i;
    texte.push_back(c == u'\n' ? u'\r' : c);
  }
  int32_t largeur = 300;
  size_t debut = 0;
  for (;;) {
    const size_t fin = texte.find(u'\r', debut);
    largeur = std::max(largeur, LargeurTexte(police, texte.substr(debut, fin - debut)) + 30);
    if (fin == Chaine::npos) break;
    debut = fin + 1;
  }
  police.Style.Inclure(fsBold);
  return std::max(largeur, LargeurTexte(police, ATitre) + 30);
}

int32_t AfficherMessageNCheckBoxParDefaut(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                          TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                          TControl* AControle, int32_t AEntier1, int32_t AEntier2, int32_t AEntier3,
                                          bool AMesurerTexte, bool ALiberer) {
  if (!Fenetrage::Ouvert())
    return AfficherMessageNCheckBoxSansFenetre(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AEntier1,
                                               AEntier2, AEntier3, AMesurerTexte, ALiberer);
  TMKbsSkinData* skin = SkinDataMessages();
  const int32_t defaut = ReponseParDefaut(AGenre);
  if (!AAfficher) return defaut;
  const TMKBDBoutons boutons = BoutonsDialogue(ABoutons);
  TComponent* proprietaire = &Fenetrage::FichesApplication();

  if (AControle != nullptr) {
    TMKCustomBoiteDeDialogue* boite = nullptr;
    switch (AGenre) {
      case GBM_Alerte:
      case GBM_Information:
        boite = new TMKInformation(proprietaire, skin, &ClasseMKFrame);
        break;
      case GBM_Confirmation:
        boite = new TMKConfirmation(proprietaire, skin, &ClasseMKFrame, boutons);
        break;
      case GBM_Assistant:
        boite = new TMKMrFiche(proprietaire, skin, &ClasseMKFrame, ATitre);
        break;
      default:
        boite = new TMKSkinBoiteDeDialogue(proprietaire, skin, &ClasseMKFrame, ATitre, boutons);
        break;
    }
    std::unique_ptr<TMKCustomBoiteDeDialogue> liberation(ALiberer ? boite : nullptr);
    boite->SetClientHeight(AControle->Height());
    boite->SetClientWidth(AControle->Width());
    const TAlign alignement = AControle->Align();
    TWinControl* parent = AControle->Parent();
    // The control goes back where it was however the display ends.
    struct TRestitution {
      TControl* Controle;
      TAlign Alignement;
      TWinControl* Parent;
      ~TRestitution() {
        Controle->SetAlign(Alignement);
        Controle->SetParent(Parent);
      }
    } restitution{AControle, alignement, parent};
    AControle->SetParent(boite->Cadre());
    AControle->SetAlign(TAlign::alClient);
    Preparer(boite);
    boite->Afficher(ALiberer);
    return ReponseBoutonDialogue(boite->BoutonPresse());
  }

  TMKCustomBoiteDeDialogue* boite = CreerBoiteNCheckBox(AGenre, boutons, skin, ATitre, false);
  std::unique_ptr<TMKCustomBoiteDeDialogue> liberation(ALiberer ? boite : nullptr);
  INCheckBoxable* cadre = NCheckBoxDe(boite);
  if (AMesurerTexte) cadre->SetLargeur(LargeurMesuree(AMessage, ATitre));
  if (AvecTitreMessage(AGenre)) cadre->SetTitreMessage(ATitre);
  cadre->SetTexteMessage(AMessage);
  Preparer(boite);
  boite->Afficher(ALiberer);
  return ReponseBoutonDialogue(boite->BoutonPresse());
}

void AfficherMessageAvecDelaiParDefaut(const Chaine& AMessage, const Chaine& ATitre, int32_t ADelai,
                                       TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                       int32_t AEntier, bool ALiberer) {
  if (!Fenetrage::Ouvert()) {
    AfficherMessageAvecDelaiSansFenetre(AMessage, ATitre, ADelai, AGenre, ABoutons, AEntier, ALiberer);
    return;
  }
  TMKbsSkinData* skin = SkinDataMessages();
  TMKCustomBoiteDeDialogue* boite = CreerBoiteNCheckBox(AGenre, BoutonsDialogue(ABoutons), skin, ATitre, true);
  std::unique_ptr<TMKCustomBoiteDeDialogue> liberation(ALiberer ? boite : nullptr);
  if (ADelai != 0) dynamic_cast<TAvecDelai*>(boite)->Delai().SetDelai(ADelai);
  INCheckBoxable* cadre = NCheckBoxDe(boite);
  if (AvecTitreMessage(AGenre)) cadre->SetTitreMessage(ATitre);
  cadre->SetTexteMessage(AMessage);
  Preparer(boite);
  boite->Afficher(ALiberer);
}

void InstallerRoutinesFenetres(bool AOuvertes) {
  RoutineAfficherMessageNCheckBox = AOuvertes ? &AfficherMessageNCheckBoxParDefaut : nullptr;
  RoutineAfficherMessageAvecDelai = AOuvertes ? &AfficherMessageAvecDelaiParDefaut : nullptr;
  MKMessages::RoutineMessageAffiche = AOuvertes ? &ListeNonVide : nullptr;
  TApplicationMorvane::DefinirRoutineAfficherFenetre(AOuvertes ? &AfficherPourApplication : nullptr);
}

}  // namespace MKMessagesAvecDelai
